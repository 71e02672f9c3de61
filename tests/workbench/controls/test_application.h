#pragma once

#include <gtest/gtest.h>

// Base of the widget tests: one offscreen QApplication for the whole run,
// made before the first test that needs it.
class WidgetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
};
