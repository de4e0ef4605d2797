// AdRequest: what the game tells the ad network when it asks for an ad:
// keywords about the content, string extras ("npa" = "1" asks for
// non-personalised ads) and, as real ad SDKs take them, the tag that the
// ad is for a child (child-directed treatment) and the highest content
// rating an ad may have ("G": for general audiences).
//   auto request = engine::AdRequest::Builder().AddKeyword("game").ForChildren("G").Build();
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AdRequest {
public:
    class Builder {
    public:
        Builder& AddKeyword(std::string keyword);
        // A second value for the same key replaces the first.
        Builder& AddExtra(std::string key, std::string value);
        // Tags the request as directed at a child, with the highest content
        // rating its ads may have ("G", "PG", "T" or "MA").
        Builder& ForChildren(std::string maxContentRating);
        AdRequest Build() const;

    private:
        std::vector<std::string> keywords_;
        std::map<std::string, std::string, std::less<>> extras_;
        bool childDirected_ = false;
        std::string maxContentRating_;
    };

    const std::vector<std::string>& keywords() const { return keywords_; }
    // The value of the extra KEY, or nullptr when the request has none.
    const std::string* Extra(std::string_view key) const;
    // Whether the request is tagged as directed at a child.
    bool childDirected() const { return childDirected_; }
    // The highest content rating its ads may have; empty when not set.
    const std::string& maxContentRating() const { return maxContentRating_; }

private:
    std::vector<std::string> keywords_;
    std::map<std::string, std::string, std::less<>> extras_;
    bool childDirected_ = false;
    std::string maxContentRating_;
};

}  // namespace engine
