#pragma once

#include "game/restaurant/customers/Customer.h"

/// Brings customers to the free places at the counter, and finds them again.
class CustomerQueue final : public Component {
public:
    static void Describe(Schema<CustomerQueue>& schema);

    /// Reads how often each customer comes. One that the configuration does not name has weight 0; when all have,
    /// each comes once before any comes again.
    void Setup(RestaurantInit& init);

    int GetNumCustomerPositions() const { return static_cast<int>(_customerPositions.size()); }
    bool IsAnyPositionAvailable() const;
    /// With those who are walking out.
    int GetNumCustomersInRestaurant() const { return _customerRoot->ChildCount(); }
    bool AnyCustomersInRestaurant() const { return GetNumCustomersInRestaurant() > 0; }
    /// Those who hold a place, in the order of the places.
    std::vector<Ref<Customer>> GetActiveCustomers() const;

    void SpawnCustomer(const OrderInfo& order, TimeSource& timeSource, int waitTime);

    /// Of those who want the dish, and of those whose patience is not being refilled, the one with the least left.
    Ref<Customer> GetCustomerAskingForDish(const std::vector<std::string>& foods) const;
    Ref<Customer> GetCustomerWaitingLongest() const;

    void Validate() const override;

private:
    template <class Test>
    Ref<Customer> LeastPatient(Test test) const;
    Template ChoosePrefab();
    const Object& SpawnPointNearest(Vec3 position) const;

    std::vector<Ref<Object>> _spawnPoints;
    std::vector<Ref<CustomerPosition>> _customerPositions;
    std::vector<Template> _customerPrefabs;
    Ref<Object> _customerRoot;

    Ref<RestaurantInit> _init;
    std::vector<float> _customerProbabilities;
    std::vector<Template> _availableCustomerPrefabs;
};
