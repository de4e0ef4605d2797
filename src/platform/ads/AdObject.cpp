/*
 * Carries a load from request to event: RequestAd settles the outcome, Later queues it with the
 * AdsSystem, and Answered sets loaded_ and fires the matching event. The queue holds only a weak
 * reference, so a waiting answer does not keep its ad alive, and destroyed_, once set, silences
 * whatever is still pending.
 */
#include "platform/ads/AdObject.h"

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdsSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Trace.h"
#include "platform/device/Device.h"

namespace engine {

AdObject::AdObject(std::string unitId, const char* format) : unitId_(std::move(unitId)), format_(format) {}

void AdObject::Trace(const char* op, nlohmann::json extra) const {
    // Before :: the compiler looks up only types and namespaces, so this reaches the Trace class
    // although the method hides its name.
    if (!Trace::Enabled()) return;
    nlohmann::json fields = {{"op", op}, {"format", format_}, {"unit", unitId_}};
    // An extra field named like one of the three above replaces it.
    for (auto& [key, value] : extra.items()) fields[key] = std::move(value);
    Trace::Emit("ad", std::move(fields));
}

AdsSystem* AdObject::System(const char* op) const {
    AdsSystem* system = AdsSystem::Current();
    if (system == nullptr) {
        Log::Error(std::string("Ads: ") + format_ + " " + unitId_ + ": " + op +
                   " needs an Engine with its own systems (there is no AdsSystem)");
    }
    return system;
}

bool AdObject::Call(const char* op) {
    // Traced before the check, so calls on a destroyed ad show up in the trace too.
    Trace(op);
    if (!destroyed_) return true;
    Log::Error(std::string("Ads: ") + format_ + " " + unitId_ + ": " + op + " on a destroyed ad; make a new one");
    return false;
}

void AdObject::RequestAd(const AdRequest& request) {
    const std::string* npa = request.Extra("npa");
    const std::string& rating = request.maxContentRating();
    // Only the first keyword is traced, and absent values are written as null.
    Trace("load", {{"keyword", request.keywords().empty() ? nlohmann::json(nullptr) : nlohmann::json(request.keywords()[0])},
                   {"npa", npa == nullptr ? nlohmann::json(nullptr) : nlohmann::json(*npa)},
                   {"childDirected", request.childDirected()},
                   {"maxAdContentRating", rating.empty() ? nlohmann::json(nullptr) : nlohmann::json(rating)}});
    if (destroyed_) {
        Log::Error(std::string("Ads: ") + format_ + " " + unitId_ + ": load on a destroyed ad; make a new one");
        return;
    }
    AdsSystem* system = System("load");
    if (system == nullptr) return;
    // The answer is decided now: settings changed later apply to later requests.
    const AdNetworkSettings& settings = system->settings();
    const bool reachable = !settings.offline && Device::IsOnline();
    const bool filled = reachable && settings.fill;
    // Being unreachable wins over having no ad: offline with fill off gives "Network error",
    // online with fill off gives "No fill".
    const std::string message = !reachable ? "Network error" : (filled ? "" : "No fill");
    Later(settings.delayFrames, [filled, message](AdObject& ad) { ad.Answered(filled, message); });
}

bool AdObject::Later(int frames, std::function<void(AdObject&)> action) {
    AdsSystem* system = System("an answer");
    if (system == nullptr) return false;
    // Empty until a shared_ptr owns the object, so this also fails when called from a constructor.
    std::weak_ptr<AdObject> self = weak_from_this();
    if (self.expired()) {
        Log::Error(std::string("Ads: ") + format_ + " " + unitId_ +
                   ": make ad objects with std::make_shared so that their events can reach them");
        return false;
    }
    system->After(frames, [self = std::move(self), action = std::move(action)] {
        const std::shared_ptr<AdObject> ad = self.lock();  // alive while its handlers run
        // Checked on delivery, because the ad may be destroyed during the wait.
        if (ad != nullptr && !ad->destroyed_) action(*ad);
    });
    return true;
}

void AdObject::MarkDestroyed() {
    destroyed_ = true;
    loaded_ = false;
}

void AdObject::Answered(bool filled, const std::string& message) {
    if (filled) {
        // Set before the event, so a handler already sees IsLoaded() as true. A failed answer
        // leaves the flag as it was.
        loaded_ = true;
        Trace("loaded");
        OnAdLoaded.Invoke();
    } else {
        Trace("failed", {{"message", message}});
        OnAdFailedToLoad.Invoke(message);
    }
}

}  // namespace engine
