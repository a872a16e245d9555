#pragma once

/// The process's use of memory.
namespace huevella::Memory {

/// Gives the free pages inside the heap back to the system. It takes a few milliseconds, and
/// what is allocated next costs a page fault again, so call it where nobody waits.
void ReturnFreePages();

}  // namespace huevella::Memory
