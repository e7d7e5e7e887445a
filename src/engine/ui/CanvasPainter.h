#pragma once

class DrawList;
class Object;

/// Draws the graphics on and under a canvas's object with their fades and clips, leaving out nested canvases.
void PaintCanvas(const Object& root, DrawList& list);
