#pragma once

#include <gtest/gtest.h>

// Base of the tests that need widgets: one offscreen QApplication for the
// whole run, created by the first suite that asks for it.
class WidgetTest : public ::testing::Test {
public:
    static void SetUpTestSuite();
};
