#pragma once
// A control array: one member holding controls that share a name and are told
// apart by an index, counted from the first index the window gives it
// (`Text4(1)`, `Option2(0)`). Indexes may have gaps, as the forms number them.

#include <QtGlobal>

#include <map>
#include <stdexcept>
#include <string>

namespace ui {

template <class T> class ControlArray {
public:
    ControlArray() = default;

    // Adds (or replaces) the control at `index`.
    void set(int index, T* control) { items_[index] = control; }

    [[nodiscard]] bool contains(int index) const { return items_.count(index) != 0; }

    // Checked access: an index the array does not hold is a programming fault.
    [[nodiscard]] T* operator[](int index) const { return at(index); }
    [[nodiscard]] T* at(int index) const {
        auto it = items_.find(index);
        if (it == items_.end())
            throw std::out_of_range("control array has no index " + std::to_string(index));
        return it->second;
    }

    // Lowest and highest index held (LBound/UBound); empty arrays give 0, -1.
    [[nodiscard]] int lbound() const { return items_.empty() ? 0 : items_.begin()->first; }
    [[nodiscard]] int ubound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    [[nodiscard]] int count() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] bool empty() const { return items_.empty(); }

    // Index of a control, or -1 when it is not a member.
    [[nodiscard]] int indexOf(const T* control) const {
        for (const auto& [index, item] : items_)
            if (item == control)
                return index;
        return -1;
    }

    // Iterates in index order; each element is a pair (index, control).
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::map<int, T*> items_;
};

} // namespace ui
