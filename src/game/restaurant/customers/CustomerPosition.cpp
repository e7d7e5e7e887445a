/*
 * Registers a counter place and binds the object where its tips appear.
 */
#include "game/restaurant/customers/CustomerPosition.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(CustomerPosition);

void CustomerPosition::Describe(Schema<CustomerPosition>& schema) {
    schema.Required("customerTipPosition", &CustomerPosition::_customerTipPosition);
}
