#pragma once

namespace pixmora {

// Posts an event and waits, with a bound, until it has been delivered: by
// then, whatever was posted before it (a queued call, a deferred delete) has
// been delivered too. It is what a test waits for where it asserts that
// something queued did not follow, rather than a time. Returns whether it
// came within the bound.
bool WaitForPostedSentinel();

} // namespace pixmora
