#pragma once
// A page of SSTab1 whose panel makes its controls when the page is first shown
// or a control is first asked for. What is asked of the controls before then
// waits and runs, in its order, once they are made.

#include <functional>
#include <utility>
#include <vector>

namespace vorn::window {

// `Pannello` has `costruisci()` (makes the controls, once) and `costruito()`.
template <class Pannello> class PaginaDifferita {
public:
    // Work on the controls: now if they are made, else when they are, in the order asked.
    void quandoCostruito(std::function<void(Pannello&)> f) {
        if (pannello().costruito())
            f(pannello());
        else
            inAttesa_.push_back(std::move(f));
    }

protected:
    // The panel with its controls made, for the accessors that hand them out.
    [[nodiscard]] Pannello& pronto() const {
        auto& p = const_cast<Pannello&>(static_cast<const Pannello&>(*this));
        p.costruisci();
        return p;
    }
    // From `costruisci`, once the controls are made: the work that waited, in its order.
    void eseguiAttesa() {
        auto attesa = std::move(inAttesa_);
        inAttesa_.clear();
        for (auto& f : attesa)
            f(pannello());
    }

private:
    // Only the panel itself is such a page.
    PaginaDifferita() = default;
    friend Pannello;

    Pannello& pannello() { return static_cast<Pannello&>(*this); }
    std::vector<std::function<void(Pannello&)>> inAttesa_;
};

} // namespace vorn::window
