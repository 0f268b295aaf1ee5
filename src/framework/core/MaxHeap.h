#pragma once
// A binary max-heap in an array: children of i at 2i + 1 and 2i + 2. Elements that compare equal never swap, so
// of two equal elements the one added first stays nearer the root. `Less` is a strict weak order.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Tavrel {

template <class T, class Less = std::less<T>>
class MaxHeap {
  public:
    explicit MaxHeap(Less less = Less{}) : less_(std::move(less)) {}

    // The largest element, or the empty value when the heap is empty.
    T Max() const { return array_.empty() ? T{} : array_.front(); }

    // Drops the largest element; callers read `Max` first. Nothing happens on an empty heap.
    void Pop() {
        if (array_.empty()) return;
        std::swap(array_.front(), array_.back());
        array_.pop_back();
        heapify(0);
    }

    void Add(T value) {
        array_.push_back(std::move(value));
        std::size_t i = parent(array_.size() - 1);
        while (true) {
            heapify(i);
            if (i == 0) break;
            i = parent(i);
        }
    }

    std::size_t size() const { return array_.size(); }
    bool empty() const { return array_.empty(); }
    void clear() { array_.clear(); }
    const std::vector<T>& items() const { return array_; }

  private:
    static std::size_t parent(std::size_t i) { return i == 0 ? 0 : (i - 1) / 2; }

    void heapify(std::size_t i) {
        while (true) {
            std::size_t largest = i;
            const std::size_t left = 2 * i + 1;
            const std::size_t right = left + 1;
            if (left < array_.size() && less_(array_[largest], array_[left])) largest = left;
            if (right < array_.size() && less_(array_[largest], array_[right])) largest = right;
            if (largest == i) return;
            std::swap(array_[i], array_[largest]);
            i = largest;
        }
    }

    std::vector<T> array_;
    Less less_;
};

}  // namespace Tavrel
