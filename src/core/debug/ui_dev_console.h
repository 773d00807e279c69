#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// The developer's overlay whose buttons start a run from a chosen start symbol.
class UIDevConsole : public Component {
public:
    static void Declare(Fields<UIDevConsole>& type);

    static void Show(bool isOpen);
    void OnClick_Close() { Show(false); }

private:
    void OnCreate() override { instance = this; }

    static inline Handle<UIDevConsole> instance;
};

/// One of the console's buttons.
class UIDevAxiomButton : public Component {
public:
    static void Declare(Fields<UIDevAxiomButton>& type);

    void OnClick();

private:
    std::string axiom;
};

}  // namespace kerfu
