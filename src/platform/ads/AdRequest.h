// AdRequest: what the game tells the ad network when it asks for an ad:
// keywords about the content and string extras ("npa" = "1" asks for
// non-personalised ads).
//   auto request = engine::AdRequest::Builder().AddKeyword("game").AddExtra("npa", "1").Build();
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
        AdRequest Build() const;

    private:
        std::vector<std::string> keywords_;
        std::map<std::string, std::string, std::less<>> extras_;
    };

    const std::vector<std::string>& keywords() const { return keywords_; }
    // The value of the extra KEY, or nullptr when the request has none.
    const std::string* Extra(std::string_view key) const;

private:
    std::vector<std::string> keywords_;
    std::map<std::string, std::string, std::less<>> extras_;
};

}  // namespace engine
