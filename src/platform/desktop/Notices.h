#pragma once

#include <functional>

/// How the stand-ins answer: off the main thread, as the services on a phone do. Notices run one
/// at a time, in the order they were sent. Any thread may send one.
namespace huevella::platform::Notices {

void Send(std::function<void()> notice);

/// Sends it after that much real time on the frame clock.
void SendAfter(double seconds, std::function<void()> notice);

}  // namespace huevella::platform::Notices
