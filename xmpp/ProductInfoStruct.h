#pragma once
// One store product of the product list, with the store's details. The
// record is shared with the purchase adapter below this layer, so it is
// defined there.

#include "../velmo/ProductInfoStruct.h"
