/*
 * Keeps the close steps on one stack shared by the whole program, each under a number that its
 * Closer holds. A Closer takes its entry out from anywhere in the stack when it is destroyed or
 * overwritten, while CloseFrontMost takes entries from the back until it meets an open one.
 * Dropping a number that is already gone does nothing, so a Closer may outlive its entry.
 */
#include "platform/input/BackKey.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
    int id;
    std::function<bool()> isOpen;
    std::function<void()> close;
};

// An entry pushed without an isOpen test counts as open for as long as it is on the stack.
bool Open(const Entry& e) { return !e.isOpen || e.isOpen(); }

std::vector<Entry>& Stack() {
    static std::vector<Entry> stack;
    return stack;
}
// Starts at 1 because 0 marks a Closer that holds nothing.
int g_nextId = 1;

}  // namespace

BackKey::Closer::Closer(Closer&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

BackKey::Closer& BackKey::Closer::operator=(Closer&& other) noexcept {
    if (this != &other) {
        if (id_ != 0) BackKey::Drop(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

BackKey::Closer::~Closer() {
    if (id_ != 0) BackKey::Drop(id_);
}

BackKey::Closer BackKey::Push(std::function<bool()> isOpen, std::function<void()> close) {
    const int id = g_nextId++;
    Stack().push_back({id, std::move(isOpen), std::move(close)});
    return Closer(id);
}

bool BackKey::AnyOpen() {
    const auto& stack = Stack();
    return std::any_of(stack.begin(), stack.end(), Open);
}

bool BackKey::CloseFrontMost() {
    auto& stack = Stack();
    while (!stack.empty()) {
        // Off the stack before it runs: the step may open or close others.
        Entry front = std::move(stack.back());
        stack.pop_back();
        if (!Open(front)) continue;  // closed some other way meanwhile
        // An entry without a close step still uses up the press.
        if (front.close) front.close();
        return true;
    }
    return false;
}

void BackKey::Clear() { Stack().clear(); }

void BackKey::Drop(int id) { std::erase_if(Stack(), [id](const Entry& e) { return e.id == id; }); }

}  // namespace engine
