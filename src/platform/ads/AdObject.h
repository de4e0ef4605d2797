// AdObject: what every ad format shares: its unit id, its format name, the
// trace of its calls and events, and the way its answers reach it later on
// the main loop. Ad objects must be owned by std::shared_ptr
// (std::make_shared<BannerView>(...)): an answer that arrives after the last
// owner let go is dropped, and an object is kept alive while its handlers run.
#pragma once

#include "platform/ads/AdEvent.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AdRequest;
class AdsSystem;

class AdObject : public std::enable_shared_from_this<AdObject> {
public:
    virtual ~AdObject() = default;
    AdObject(const AdObject&) = delete;
    AdObject& operator=(const AdObject&) = delete;

    const std::string& unitId() const { return unitId_; }
    // "banner", "interstitial" or "rewarded".
    const char* format() const { return format_; }
    bool IsLoaded() const { return loaded_ && !destroyed_; }
    bool isDestroyed() const { return destroyed_; }

    // The events every format has.
    AdEvent<> OnAdLoaded;
    AdEvent<const std::string&> OnAdFailedToLoad;  // the network's message
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;

protected:
    AdObject(std::string unitId, const char* format);

    // Kind "ad" with op, format, unit and the EXTRA fields.
    void Trace(const char* op, nlohmann::json extra = nlohmann::json::object()) const;
    // Traces the load and asks the network; its answer comes to Answered on
    // a later frame.
    void RequestAd(const AdRequest& request);
    // The network's answer: loaded, or failed with its message.
    void Answered(bool filled, const std::string& message);
    // Runs ACTION at the start of a frame FRAMES from now, unless the object
    // is destroyed or gone by then. False (one error line) when it cannot.
    bool Later(int frames, std::function<void(AdObject&)> action);
    // Traces the call, then: false (one error line) when destroyed.
    bool Call(const char* op);
    void MarkDestroyed();
    // The current engine's ads system, or nullptr with one error line naming OP.
    AdsSystem* System(const char* op) const;

    bool loaded_ = false;

private:
    std::string unitId_;
    const char* format_;
    bool destroyed_ = false;
};

}  // namespace engine
