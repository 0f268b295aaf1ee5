#pragma once
// A sequence with push and pop at both ends, which reads as an empty value instead of failing when empty.
// Every operation of std::deque is there too.

#include <deque>
#include <utility>

namespace Tavrel {

template <class T>
class Deque : public std::deque<T> {
  public:
    using std::deque<T>::deque;

    void push(T value) { this->push_back(std::move(value)); }
    void unshift(T value) { this->push_front(std::move(value)); }

    // The last element, removed; the empty value when there is none.
    T pop() {
        if (this->empty()) return T{};
        T value = std::move(this->back());
        this->pop_back();
        return value;
    }

    // The first element, removed; the empty value when there is none.
    T shift() {
        if (this->empty()) return T{};
        T value = std::move(this->front());
        this->pop_front();
        return value;
    }
};

}  // namespace Tavrel
