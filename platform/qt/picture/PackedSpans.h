#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "Spans.h"

namespace velmora::platform {

// Spans kept for long, in a fraction of the room: rows that follow one another with the same
// columns, as down a straight side, are kept as one run, and each of a window's rows and
// columns fits in 16 bits, as X's window coordinates do. Read back as the same Spans, in the
// order they were given.
class PackedSpans final {
 public:
  // Rows y up to y + rows, each with the columns x0 up to x1. A run of more than one row holds
  // the only span of each of its rows but the last: of spans given row by row, the runs that
  // hold any one row come one after another.
  struct Run {
    std::uint16_t y;
    std::uint16_t rows;
    std::uint16_t x0;
    std::uint16_t x1;
  };

  class Iterator final {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Span;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Span;

    Iterator() = default;
    explicit Iterator(const Run* run) : run_(run) {}
    Span operator*() const { return {run_->y + row_, run_->x0, run_->x1}; }
    Iterator& operator++() {
      if (++row_ == run_->rows) {
        ++run_;
        row_ = 0;
      }
      return *this;
    }
    Iterator operator++(int) {
      const Iterator was = *this;
      ++*this;
      return was;
    }
    friend bool operator==(Iterator l, Iterator r) { return l.run_ == r.run_ && l.row_ == r.row_; }

   private:
    const Run* run_ = nullptr;
    int row_ = 0;
  };

  PackedSpans() = default;
  // Spans of a device's pixels: every coordinate from 0 to 65535.
  explicit PackedSpans(const std::vector<Span>& spans) : size_(spans.size()) {
    for (const Span& s : spans) {
      if (!runs_.empty()) {
        Run& last = runs_.back();
        if (s.y == last.y + last.rows && s.x0 == last.x0 && s.x1 == last.x1 &&
            last.rows < UINT16_MAX) {
          ++last.rows;
          continue;
        }
      }
      runs_.push_back({static_cast<std::uint16_t>(s.y), 1, static_cast<std::uint16_t>(s.x0),
                       static_cast<std::uint16_t>(s.x1)});
    }
    runs_.shrink_to_fit();
  }

  Iterator begin() const { return Iterator(runs_.data()); }
  Iterator end() const { return Iterator(runs_.data() + runs_.size()); }
  std::size_t size() const { return size_; }
  std::span<const Run> Runs() const { return runs_; }

 private:
  std::vector<Run> runs_;
  std::size_t size_ = 0;
};

}  // namespace velmora::platform
