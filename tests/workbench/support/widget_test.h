#pragma once

#include <gtest/gtest.h>

// Base of the widget tests that run under gtest's own main: one offscreen
// QApplication for the whole run, made by the first suite that needs it.
// Global, as the suites name it bare in TEST_F.
class WidgetTest : public ::testing::Test {
public:
    static void SetUpTestSuite();
};
