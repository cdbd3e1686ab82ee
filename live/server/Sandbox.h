#pragma once

namespace rankery::live {

// Takes from this process every way to open, make or change a file or a
// folder (Linux Landlock), so the page server cannot reach the database even
// by its name. What it has open already stays open. False where the system
// has no such rule (before Linux 5.13, or switched off); the server runs
// without it there.
bool ShutOutOfFiles();

} // namespace rankery::live
