/*
 * Collects keywords, extras and the child tag in a Builder whose calls chain by returning itself,
 * then copies them into an AdRequest without setters.
 */
#include "platform/ads/AdRequest.h"

namespace engine {

AdRequest::Builder& AdRequest::Builder::AddKeyword(std::string keyword) {
    keywords_.push_back(std::move(keyword));
    return *this;
}

AdRequest::Builder& AdRequest::Builder::AddExtra(std::string key, std::string value) {
    extras_[std::move(key)] = std::move(value);
    return *this;
}

AdRequest::Builder& AdRequest::Builder::ForChildren(std::string maxContentRating) {
    childDirected_ = true;
    maxContentRating_ = std::move(maxContentRating);
    return *this;
}

// Copies rather than moves, so the builder can go on to make further requests.
AdRequest AdRequest::Builder::Build() const {
    AdRequest request;
    request.keywords_ = keywords_;
    request.extras_ = extras_;
    request.childDirected_ = childDirected_;
    request.maxContentRating_ = maxContentRating_;
    return request;
}

// The pointer leads into this request's map and must not outlive it.
const std::string* AdRequest::Extra(std::string_view key) const {
    const auto it = extras_.find(key);
    return it == extras_.end() ? nullptr : &it->second;
}

}  // namespace engine
