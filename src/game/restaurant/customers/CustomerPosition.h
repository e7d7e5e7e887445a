#pragma once

#include "engine/scene/Component.h"

class Customer;

/// A place at the counter. The queue fills it, and the customer frees it on starting to leave.
class CustomerPosition final : public Component {
public:
    static void Describe(Schema<CustomerPosition>& schema);

    Ref<Customer> GetCustomer() const { return _customer; }
    void SetCustomer(Ref<Customer> customer) { _customer = customer; }
    void ClearCustomer() { _customer = nullptr; }
    bool IsOccupied() const { return bool(_customer); }

    /// Where tips and likes appear.
    Object& CustomerTipPosition() const { return *_customerTipPosition; }

private:
    Ref<Object> _customerTipPosition;
    Ref<Customer> _customer;
};
