// The page handle the test-only authentication UI plug-in answers its run with.
#pragma once

constexpr unsigned long long TBUI_TEST_PAGE = 0x7B01;
