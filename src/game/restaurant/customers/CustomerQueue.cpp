/*
 * Chooses a place, a prefab and a spawn point for each new customer, and searches the counter for
 * the customer that needs attention first. The places are the only record of who is being looked
 * after: a customer is found through the place it holds and drops out of every search once that is
 * cleared. Setup has to run before the first spawn, since it supplies the weights and the level
 * data handed to each customer.
 */
#include "game/restaurant/customers/CustomerQueue.h"

#include "engine/scene/Schema.h"
#include "game/data/config/records/Restaurant.h"
#include "game/foundation/utilities/RandomExtensions.h"
#include "game/restaurant/customers/CustomerPosition.h"
#include "game/restaurant/level/RestaurantInit.h"

REGISTER_COMPONENT(CustomerQueue);

void CustomerQueue::Describe(Schema<CustomerQueue>& schema) {
    schema.Required("spawnPoints", &CustomerQueue::_spawnPoints);
    schema.Required("customerPositions", &CustomerQueue::_customerPositions);
    schema.Required("customerPrefabs", &CustomerQueue::_customerPrefabs);
    schema.Required("customerRoot", &CustomerQueue::_customerRoot);
}

// The later code leans on these lists having entries: the nearest spawn point is dereferenced
// without a test, and a shuffled pile refilled from no prefabs would have no last element to take.
void CustomerQueue::Validate() const {
    if (_spawnPoints.empty() || _customerPositions.empty() || _customerPrefabs.empty()) {
        throw std::invalid_argument("a queue needs a spawn point, a place and a customer");
    }
}

// Weights are stored by index, one for each prefab in the same order. Clearing them first keeps
// that pairing when Setup runs again.
void CustomerQueue::Setup(RestaurantInit& init) {
    _init = init;
    _customerProbabilities.clear();
    const std::vector<GameConfig::Customer>& configured = init.RestaurantConfig->Customers;
    for (const Template& prefab : _customerPrefabs) {
        // A prefab is tied to its configuration by the name of its object, so renaming either one
        // alone turns the weight into 0.
        const auto found = std::ranges::find(configured, prefab.Prototype().Name(), &GameConfig::Customer::Name);
        _customerProbabilities.push_back(found == configured.end() ? 0 : found->Weight);
    }
}

bool CustomerQueue::IsAnyPositionAvailable() const {
    return !std::ranges::all_of(_customerPositions, [](const auto& place) { return place->IsOccupied(); });
}

std::vector<Ref<Customer>> CustomerQueue::GetActiveCustomers() const {
    std::vector<Ref<Customer>> customers;
    for (const Ref<CustomerPosition>& place : _customerPositions) {
        if (place->IsOccupied()) {
            customers.push_back(place->GetCustomer());
        }
    }
    return customers;
}

// Callers should ask IsAnyPositionAvailable first. With a full counter the order is only logged as
// an error and no customer appears.
void CustomerQueue::SpawnCustomer(const OrderInfo& order, TimeSource& timeSource, int waitTime) {
    std::vector<Ref<CustomerPosition>> free = _customerPositions;
    std::erase_if(free, [](const auto& place) { return place->IsOccupied(); });
    if (free.empty()) {
        Log::Error("Shouldn't be trying to get a position");
        return;
    }
    CustomerPosition& place = **RandomExtensions::GetRandom(free);
    Customer& customer = *ChoosePrefab().Instantiate<Customer>(*_customerRoot);
    customer.GetObject().SetLocalPosition(SpawnPointNearest(place.GetObject().Position()).LocalPosition());
    customer.GetObject().SetLocalScale(1);
    customer.Setup(order, timeSource, waitTime, place, *_init);
    // The place is taken last, so the searches meet a customer only after its order and patience
    // are set.
    place.SetCustomer(customer);
}

// One weight other than 0 is enough to switch to weighted draws. Otherwise prefabs are dealt from
// a shuffled pile: with three of them, spawns one to three are all different, and the fourth
// starts a new shuffle, which may open with the one dealt last.
Template CustomerQueue::ChoosePrefab() {
    if (std::ranges::any_of(_customerProbabilities, [](float weight) { return weight != 0; })) {
        return *RandomExtensions::GetRandomWeighted(_customerPrefabs, _customerProbabilities);
    }
    if (_availableCustomerPrefabs.empty()) {
        _availableCustomerPrefabs = _customerPrefabs;
        Utils::Shuffle(_availableCustomerPrefabs);
    }
    Template next = std::move(_availableCustomerPrefabs.back());
    _availableCustomerPrefabs.pop_back();
    return next;
}

const Object& CustomerQueue::SpawnPointNearest(Vec3 position) const {
    return **std::ranges::min_element(
        _spawnPoints, {}, [position](const Ref<Object>& point) { return glm::distance(point->Position(), position); });
}

// Compares the milliseconds left, not the share: 8000 of 10000 goes before 9000 of 60000. On a tie
// the earlier place wins, and the result is null when no customer passes the test.
template <class Test>
Ref<Customer> CustomerQueue::LeastPatient(Test test) const {
    Ref<Customer> found;
    for (const Ref<CustomerPosition>& place : _customerPositions) {
        const Ref<Customer> customer = place->GetCustomer();
        if (customer && test(*customer) && (!found || customer->CurrentWaitTime() < found->CurrentWaitTime())) {
            found = customer;
        }
    }
    return found;
}

Ref<Customer> CustomerQueue::GetCustomerAskingForDish(const std::vector<std::string>& foods) const {
    return LeastPatient([&](const Customer& customer) { return customer.IsDishInOrder(foods); });
}

Ref<Customer> CustomerQueue::GetCustomerWaitingLongest() const {
    return LeastPatient([](const Customer& customer) { return !customer.IsMeterWaitingToRefill(); });
}
