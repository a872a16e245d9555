/*
 * Keeps appointments sorted by real time and runs those that are due. A Timer and its appointment
 * share one flag, which cancelling or running clears.
 */
#include "engine/async/Timer.h"

#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Guard.h"

namespace huevella {
namespace {

struct Appointment {
    std::shared_ptr<std::atomic<bool>> pending;
    Callback<> action;
};

std::mutex appointmentsMutex;
std::multimap<double, Appointment> appointments;

std::vector<Appointment> TakeDue() {
    std::scoped_lock lock(appointmentsMutex);
    std::vector<Appointment> due;
    while (!appointments.empty() && appointments.begin()->first <= Clock::RealSeconds()) {
        // Equal times keep the order in which they were added.
        due.push_back(std::move(appointments.extract(appointments.begin()).mapped()));
    }
    return due;
}

}  // namespace

Timer Timer::After(double seconds, Callback<> action) {
    Timer timer;
    timer.pending = std::make_shared<std::atomic<bool>>(true);
    std::scoped_lock lock(appointmentsMutex);
    appointments.emplace(Clock::RealSeconds() + seconds,
                         Appointment{timer.pending, std::move(action)});
    return timer;
}

void Timer::Cancel() const {
    // The appointment and its action stay in the map until their time comes.
    if (pending) pending->store(false);
}

void Timer::RunDue() {
    for (const Appointment& appointment : TakeDue()) {
        // The exchange honours a cancellation by an earlier action in the same batch. No lock is
        // held here, so actions may start timers.
        if (appointment.pending->exchange(false)) Guarded(appointment.action);
    }
}

}  // namespace huevella
