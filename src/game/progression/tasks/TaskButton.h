#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Label;
class Task;

/// One open task in the task menu: its icon, what it gives and its cost in stars. A tap spends the stars.
class TaskButton final : public Component {
public:
    static void Describe(Schema<TaskButton>& schema);

    /// The sprite of that name in the sanctuary's task icons; none outside the sanctuary or for an unknown name.
    static Asset<Sprite> GetTaskIcon(std::string_view name);

    void Setup(Task& task);
    /// Completes the task; only a completion is answered, by the menu's star flight.
    void SelectButton();

    Task* GetTask() const { return _task; }
    /// Where the flying stars land, in world units.
    Vec3 StarPosition() const;

private:
    Ref<Image> _taskIcon;
    Ref<Label> _taskDescriptionText;
    Ref<Label> _numStarsText;
    Ref<Object> _starPosition;

    Task* _task = nullptr;
};
