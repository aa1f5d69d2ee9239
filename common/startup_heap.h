#pragma once
// The heap of a program with hundreds of controls, set up before the first of them.

namespace ZumaroCommonModule {

// Lets the heap grow in large pages where the system offers them: on a virtual
// machine every first touch of a small page costs a trap to the host, and a
// start that builds a big window touches thousands of them. Call it first in
// main(), before the application object. Harmless where large pages are off.
void prepareStartupHeap();

} // namespace ZumaroCommonModule
