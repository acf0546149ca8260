#include "ExactNumber.h"

#include <gtest/gtest.h>

TEST(ExactNumber, Placeholder) {}
