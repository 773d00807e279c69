#pragma once

#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace kerfu {

/// Base of a platform interface with one installed form: the desktop's in the game, a scripted one
/// in tests. The game calls `Interface::Get()`; src/app chooses what that is.
template <class Interface>
class Service {
public:
    virtual ~Service() = default;

    static Interface& Get() {
        if (!installed)
            throw std::logic_error(std::string("no service ") + typeid(Interface).name());
        return *installed;
    }

    template <class Form, class... Args>
    static Form& Install(Args&&... args) {
        auto form = std::make_unique<Form>(std::forward<Args>(args)...);
        Form& reference = *form;
        installed = std::move(form);
        return reference;
    }

private:
    static inline std::unique_ptr<Interface> installed;
};

}  // namespace kerfu
