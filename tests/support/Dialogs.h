#pragma once
// Helpers for driving modal windows in tests live here.
