#include "platform/di/Container.h"

#include <utility>

#include "platform/core/MainThread.h"
#include "platform/di/Context.h"
#include "platform/di/ISceneObject.h"
#include "platform/di/Injectable.h"

namespace Tovak::Di {

namespace {

struct Frame {
    const void* key;
    const std::string* what;
    TypeId type;
    TypeId contract;
};

// What is being built on this thread, outermost first.
thread_local std::vector<Frame> frames;

std::string Describe(const Frame& frame) {
    std::string made = frame.what != nullptr ? *frame.what : frame.type.Name();
    if (frame.contract.IsNone()) {
        return made;
    }
    std::string contract = frame.contract.Name();
    return contract == made ? made : made + " as " + contract;
}

std::string IdText(std::string_view id) {
    return id.empty() ? std::string() : " with id \"" + std::string(id) + "\"";
}

}  // namespace

namespace Detail {

BuildFrame::BuildFrame(const void* key, const std::string* what, TypeId type, TypeId contract,
                       const Container& where) {
    const Frame frame{key, what, type, contract};
    if (key != nullptr) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (frames[i].key != key) {
                continue;
            }
            std::string chain;
            for (std::size_t j = i; j < frames.size(); ++j) {
                chain += Describe(frames[j]) + " -> ";
            }
            chain += Describe(frame);
            throw CycleException("Dependency cycle in context \"" + where.Name() + "\": " + chain);
        }
    }
    frames.push_back(frame);
}

BuildFrame::~BuildFrame() {
    frames.pop_back();
}

std::string BuildFrame::Chain() {
    std::string chain;
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
        chain += (chain.empty() ? "" : " <- ") + Describe(*frame);
    }
    return chain;
}

ContainerHandle::ContainerHandle(Container& container)
    : container_(&container), token_(container.Token()), name_(container.Name()) {}

Container& ContainerHandle::Get() const {
    if (!token_) {
        throw ContainerException("The context \"" + name_ + "\" has ended");
    }
    return *container_;
}

}  // namespace Detail

Container::Container(Context& owner, Container* parent) : owner_(owner), parent_(parent) {}

Container::~Container() = default;

const std::string& Container::Name() const {
    return owner_.Name();
}

Core::LivenessToken Container::Token() const {
    return owner_.Token();
}

void Container::CheckUsable() const {
    Core::CheckMainThread("The container");
    if (owner_.IsDisposed()) {
        throw ContainerException("The context \"" + Name() + "\" has ended");
    }
}

void Container::Install(IInstaller& installer) {
    installer.InstallBindings(*this);
}

Detail::Statement& Container::NewStatement(std::string what) {
    Core::CheckMainThread("The container");
    if (!owner_.CanBind()) {
        throw ContainerException("The bindings of the context \"" + Name() +
                                 "\" are closed: it has started or ended");
    }
    auto statement = std::make_unique<Detail::Statement>();
    statement->index = statements_.size();
    statement->what = std::move(what);
    statements_.push_back(std::move(statement));
    indexDirty_ = true;
    return *statements_.back();
}

void Container::AddDecorator(Detail::Decorator decorator) {
    if (!owner_.CanBind()) {
        throw ContainerException("The bindings of the context \"" + Name() +
                                 "\" are closed: it has started or ended");
    }
    const TypeId contract = decorator.contract;
    decorators_[contract].push_back(std::move(decorator));
}

void Container::AdoptDisposable(std::shared_ptr<IDisposable> disposable) {
    owner_.AdoptDisposable(std::move(disposable));
}

const std::vector<Container::StatementRef>* Container::Candidates(TypeId contract) {
    if (indexDirty_) {
        index_.clear();
        for (const auto& statement : statements_) {
            for (std::size_t i = 0; i < statement->contracts.size(); ++i) {
                index_[statement->contracts[i].contract].emplace_back(statement.get(), i);
            }
        }
        indexDirty_ = false;
    }
    auto found = index_.find(contract);
    return found == index_.end() ? nullptr : &found->second;
}

bool Container::HasBindingFor(TypeId contract, std::string_view id) const {
    for (const Container* level = this; level != nullptr; level = level->parent_) {
        for (const auto& statement : level->statements_) {
            if (statement->id != id) {
                continue;
            }
            for (const Detail::ContractBinding& binding : statement->contracts) {
                if (binding.contract == contract) {
                    return true;
                }
            }
        }
    }
    return false;
}

std::shared_ptr<void> Container::ResolveErased(InjectContext request) {
    return ResolveFrom(request, true);
}

std::shared_ptr<void> Container::ResolveFrom(InjectContext request, bool climb) {
    CheckUsable();
    for (Container* level = this; level != nullptr; level = climb ? level->parent_ : nullptr) {
        const std::vector<StatementRef>* candidates = level->Candidates(request.contract);
        if (candidates == nullptr) {
            continue;
        }
        request.container = level;
        const StatementRef* match = nullptr;
        int matches = 0;
        for (const StatementRef& candidate : *candidates) {
            const Detail::Statement& statement = *candidate.first;
            if (statement.id != request.id || (statement.condition && !statement.condition(request))) {
                continue;
            }
            match = match == nullptr ? &candidate : match;
            ++matches;
        }
        if (matches > 1) {
            throw ContainerException(std::to_string(matches) + " bindings for " + request.contract.Name() +
                                     IdText(request.id) + " in the context \"" + level->Name() +
                                     "\" answer the same request");
        }
        if (match != nullptr) {
            Detail::Statement& statement = *match->first;
            const Detail::Answer& answer = statement.contracts[match->second].answer;
            std::shared_ptr<void> result = level->Result(statement, request);
            std::shared_ptr<void> object = result ? answer(result, request) : nullptr;
            return level->Decorated(request.contract, std::move(object),
                                    statement.scope == Detail::Scope::Single, request);
        }
    }
    if (request.optional) {
        return nullptr;
    }
    ThrowMissing(request, climb);
}

std::shared_ptr<void> Container::Result(Detail::Statement& statement, const InjectContext& request) {
    const Detail::BuildFrame frame(&statement, &statement.what, TypeId(), request.contract, *this);
    if (statement.injectInstance) {
        InjectInstanceOf(statement);
    }
    if (statement.instance) {
        return statement.instance;
    }
    if (!statement.create) {
        throw ContainerException("The binding of " + statement.what + " in the context \"" + Name() +
                                 "\" does not say where its object comes from");
    }
    InjectContext own = request;
    own.container = this;
    std::shared_ptr<void> made = statement.create(own);
    if (statement.scope == Detail::Scope::Single) {
        statement.instance = made;
    }
    return made;
}

void Container::InjectInstanceOf(Detail::Statement& statement) {
    std::function<void(Container&)> inject = std::move(statement.injectInstance);
    statement.injectInstance = nullptr;
    if (owner_.MarkInjected(statement.instance.get())) {
        inject(*this);
    }
}

std::shared_ptr<void> Container::Decorated(TypeId contract, std::shared_ptr<void> object, bool cache,
                                           const InjectContext& request) {
    auto found = decorators_.find(contract);
    if (found == decorators_.end() || !object) {
        return object;
    }
    for (Detail::Decorator& decorator : found->second) {
        const void* inner = object.get();
        if (cache) {
            auto made = decorator.made.find(inner);
            if (made != decorator.made.end()) {
                object = made->second;
                continue;
            }
        }
        const Detail::BuildFrame frame(&decorator, &decorator.what, TypeId(), contract, *this);
        std::shared_ptr<void> decorated = decorator.create(object, request);
        if (cache) {
            decorator.made.emplace(inner, decorated);
        }
        object = std::move(decorated);
    }
    return object;
}

void Container::ThrowMissing(const InjectContext& request, bool climb) const {
    std::string message = "No binding for " + request.contract.Name() + IdText(request.id) +
                          " in the context \"" + Name() + "\"";
    if (climb && parent_ != nullptr) {
        message += " or its parents (";
        for (const Container* level = parent_; level != nullptr; level = level->parent_) {
            message += "\"" + level->Name() + "\"" + (level->parent_ != nullptr ? ", " : ")");
        }
    }
    const std::string chain = Detail::BuildFrame::Chain();
    if (!chain.empty()) {
        message += ", needed by " + chain;
    }
    throw MissingBindingException(message);
}

void Container::Forget() {
    statements_.clear();
    decorators_.clear();
    index_.clear();
    indexDirty_ = true;
}

std::shared_ptr<ISceneObject> Container::InstantiateTemplate(ISceneTemplate& source, ISceneObject* parent) {
    CheckUsable();
    return source.Instantiate(parent, [this](ISceneObject& copy) { InjectSceneObject(copy); });
}

void Container::InjectSceneObject(ISceneObject& object) {
    CheckUsable();
    for (const Injectable& component : object.Components()) {
        component.InjectFrom(*this);
    }
}

std::shared_ptr<void> Container::FindComponent(ISceneObject& object, TypeId type) const {
    for (const Injectable& component : object.Components()) {
        if (component.Type() == type) {
            return component.Object();
        }
    }
    throw ContainerException("A copy of the template has no component " + type.Name());
}

std::shared_ptr<void> Container::InstantiateComponentErased(ISceneTemplate& source, ISceneObject* parent,
                                                            TypeId type) {
    std::shared_ptr<ISceneObject> copy = InstantiateTemplate(source, parent);
    return FindComponent(*copy, type);
}

std::shared_ptr<void> Container::MakeSubContext(const std::string& name,
                                                const std::function<void(Container&)>& install) {
    Context& child = owner_.CreateOwnedChild(name);
    install(child.Container());
    child.Start();
    // The context holds the child; the statement only points at it.
    return std::shared_ptr<void>(&child, [](void*) {});
}

std::shared_ptr<void> Container::MakeSubContextFromTemplate(const std::string& name, ISceneTemplate& source,
                                                            ISceneObject* parent) {
    Context& child = owner_.CreateOwnedChild(name);
    child.sceneObject_ = source.Instantiate(parent, [&child](ISceneObject& copy) {
        for (IInstaller* installer : copy.Installers()) {
            child.Container().Install(*installer);
        }
        child.InjectOnce(copy);
    });
    child.Start();
    return std::shared_ptr<void>(&child, [](void*) {});
}

std::shared_ptr<void> Container::ResolveInSubContext(const std::shared_ptr<void>& subContext,
                                                     const InjectContext& request) {
    InjectContext inner;
    inner.contract = request.contract;
    inner.optional = request.optional;
    return static_cast<Context*>(subContext.get())->Container().ResolveFrom(inner, false);
}

}  // namespace Tovak::Di
