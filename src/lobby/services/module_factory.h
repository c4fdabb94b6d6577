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

// The process's one module of a kind, for the kinds that have one. It is made on first use by the kind's own factory.
template <typename Module>
class SharedModule {
public:
    template <Module* (*create)()>
    static Module* share() {
        if (!instance_) {
            instance_ = create();
        }
        return instance_;
    }

    // Destroys the module; when it is the shared one, the next share makes another. Null does nothing.
    static void release(Module* module) {
        if (module == instance_) {
            instance_ = nullptr;
        }
        delete module;
    }

private:
    static inline Module* instance_ = nullptr;
};
