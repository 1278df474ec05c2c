#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "Spans.h"

namespace velmora::platform {

// Spans kept for long, in half the room: each of a window's rows and columns fits in 16 bits,
// as X's window coordinates do. Read back as Spans, in the order they were given.
class PackedSpans final {
  struct Packed {
    std::uint16_t y;
    std::uint16_t x0;
    std::uint16_t x1;
  };

 public:
  class Iterator final {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Span;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Span;

    Iterator() = default;
    explicit Iterator(const Packed* at) : at_(at) {}
    Span operator*() const { return {at_->y, at_->x0, at_->x1}; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      const Iterator was = *this;
      ++at_;
      return was;
    }
    friend bool operator==(Iterator l, Iterator r) { return l.at_ == r.at_; }

   private:
    const Packed* at_ = nullptr;
  };

  PackedSpans() = default;
  // Spans of a device's pixels: every coordinate from 0 to 65535.
  explicit PackedSpans(const std::vector<Span>& spans) {
    packed_.reserve(spans.size());
    for (const Span& s : spans)
      packed_.push_back({static_cast<std::uint16_t>(s.y), static_cast<std::uint16_t>(s.x0),
                         static_cast<std::uint16_t>(s.x1)});
  }

  Iterator begin() const { return Iterator(packed_.data()); }
  Iterator end() const { return Iterator(packed_.data() + packed_.size()); }
  std::size_t size() const { return packed_.size(); }

 private:
  std::vector<Packed> packed_;
};

}  // namespace velmora::platform
