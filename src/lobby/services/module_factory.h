// Where the game puts its own variants in the place of the lobby's modules. Every module's static factory asks here,
// so that nothing below the game names a variant.
#pragma once

template <typename Module>
class ModuleFactory {
public:
    // From now on the module's factory makes this class. At first it makes the plain one.
    template <typename Variant>
    static void use() {
        make_ = make<Variant>;
    }

    // The caller owns the result.
    static Module* create() { return make_(); }

private:
    template <typename Variant>
    static Module* make() {
        return new Variant;
    }

    static inline Module* (*make_)() = make<Module>;
};
