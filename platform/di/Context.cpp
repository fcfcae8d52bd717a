#include "platform/di/Context.h"
#include "platform/core/ExceptionText.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/di/ContextRegistry.h"
#include "platform/di/ISceneObject.h"
#include "platform/di/Injectable.h"
#include "platform/di/Instantiator.h"
#include "platform/di/OwnContextInstantiator.h"

namespace Tovak::Di {

namespace {

void ReportFailure(const char* step, const std::string& what, const std::string& context) {
    Core::Console::Error(std::string(step) + " of " + what + " in the context \"" + context +
                         "\" failed: " + Core::CurrentExceptionMessage());
}

template <class T>
void SortByOrder(std::vector<T>& lifetimes) {
    std::stable_sort(lifetimes.begin(), lifetimes.end(),
                     [](const T& a, const T& b) { return a.order < b.order; });
}

}  // namespace

struct Context::TickState {
    Core::LivenessToken alive;
    std::string context;
    std::vector<Lifetime<ITickable>> tickables;
};

std::unique_ptr<Context> Context::CreateRoot(std::string name) {
    return std::unique_ptr<Context>(new Context(std::move(name), nullptr));
}

Context::Context(std::string name, Context* parent)
    : name_(std::move(name)),
      parent_(parent),
      container_(new Di::Container(*this, parent != nullptr ? parent->container_.get() : nullptr)) {
    if (parent_ == nullptr) {
        registry_ = std::make_shared<ContextRegistry>();
        container_->Bind<ContextRegistry>().FromInstance(registry_);
    }
    container_->Bind<Instantiator>().FromInstance(std::make_shared<Instantiator>(*container_));
    container_->Bind<OwnContextInstantiator>().FromInstance(std::make_shared<OwnContextInstantiator>(*this));
}

Context::~Context() {
    Dispose();
}

std::unique_ptr<Context> Context::CreateChild(std::string name) {
    if (IsDisposed()) {
        throw ContainerException("The context \"" + name_ + "\" has ended and cannot have a child \"" + name +
                                 "\"");
    }
    std::unique_ptr<Context> child(new Context(std::move(name), this));
    children_.push_back(child.get());
    return child;
}

Context& Context::CreateOwnedChild(std::string name) {
    owned_.push_back(CreateChild(std::move(name)));
    return *owned_.back();
}

ContextRegistry& Context::Registry() const {
    const Context* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return *root->registry_;
}

void Context::RegisterAs(std::string id) {
    if (IsDisposed()) {
        throw ContainerException("The context \"" + name_ + "\" has ended and cannot register");
    }
    if (!registeredId_.empty()) {
        Registry().Unregister(registeredId_, *this);
    }
    Registry().Register(id, *this);
    registeredId_ = std::move(id);
}

void Context::InjectOnStart(std::shared_ptr<ISceneObject> object) {
    if (state_ != State::Built) {
        throw ContainerException("The context \"" + name_ +
                                 "\" has started: it injects nothing more on start");
    }
    toInject_.push_back(std::move(object));
}

void Context::InjectOnce(ISceneObject& object) {
    for (const Injectable& component : object.Components()) {
        if (MarkInjected(component.Object().get())) {
            component.InjectFrom(*container_);
        }
    }
}

void Context::AdoptDisposable(std::shared_ptr<IDisposable> disposable) {
    adopted_.push_back(std::move(disposable));
}

void Context::Start() {
    if (state_ != State::Built) {
        throw ContainerException("The context \"" + name_ + "\" cannot start: it " +
                                 (IsDisposed() ? "has ended" : "was started before"));
    }
    state_ = State::Starting;
    try {
        Validate();
        InjectInstances();
        BuildLifetimes();
    } catch (...) {
        state_ = State::Failed;
        injected_.clear();
        throw;
    }
    injected_.clear();
    toInject_.clear();
    InitializeAll();
    if (state_ == State::Starting) {
        state_ = State::Started;
        StartTicking();
    }
}

void Context::Validate() const {
    for (const auto& statement : container_->Statements()) {
        if (statement->contracts.empty()) {
            throw ContainerException("The binding of " + statement->what + " in the context \"" + name_ +
                                     "\" names no contract (does the class declare its Interfaces?)");
        }
        const bool hasAnswers =
            std::all_of(statement->contracts.begin(), statement->contracts.end(),
                        [](const Detail::ContractBinding& binding) { return bool(binding.answer); });
        if (!hasAnswers || (!statement->create && !statement->instance)) {
            throw ContainerException("The binding of " + statement->what + " in the context \"" + name_ +
                                     "\" does not say where its object comes from");
        }
    }
}

void Context::InjectInstances() {
    for (const auto& statement : container_->Statements()) {
        if (statement->injectInstance) {
            container_->InjectInstanceOf(*statement);
        }
    }
    for (const std::shared_ptr<ISceneObject>& object : toInject_) {
        InjectOnce(*object);
    }
}

void Context::BuildLifetimes() {
    for (const auto& owned : container_->Statements()) {
        Detail::Statement& statement = *owned;
        InjectContext request;
        request.container = container_.get();
        std::vector<const Detail::ContractBinding*> lifetimes;
        if (statement.answersLifetimes) {
            for (const Detail::ContractBinding& binding : statement.contracts) {
                request.contract = binding.contract;
                if (Detail::IsLifetimeContract(binding.contract) &&
                    (!statement.condition || statement.condition(request))) {
                    lifetimes.push_back(&binding);
                }
            }
        }
        if (lifetimes.empty() && !statement.nonLazy) {
            continue;
        }
        request.contract =
            lifetimes.empty() ? statement.contracts.front().contract : lifetimes.front()->contract;
        const std::shared_ptr<void> result = container_->Result(statement, request);
        if (!result) {
            continue;
        }
        for (const Detail::ContractBinding* binding : lifetimes) {
            request.contract = binding->contract;
            const std::shared_ptr<void> object = binding->answer(result, request);
            auto add = [&](auto& list, auto typed) {
                for (const auto& entry : list) {
                    if (entry.object.get() == typed.get()) {
                        return;
                    }
                }
                list.push_back({statement.executionOrder, statement.index, statement.what, std::move(typed)});
            };
            if (binding->contract == TypeOf<IInitializable>()) {
                add(initializables_, std::static_pointer_cast<IInitializable>(object));
            } else if (binding->contract == TypeOf<ITickable>()) {
                add(tickables_, std::static_pointer_cast<ITickable>(object));
            } else {
                add(disposables_, std::static_pointer_cast<IDisposable>(object));
            }
        }
    }
    SortByOrder(initializables_);
    SortByOrder(tickables_);
    SortByOrder(disposables_);
}

void Context::InitializeAll() {
    const std::vector<Lifetime<IInitializable>> initializables = std::move(initializables_);
    initializables_.clear();
    for (const Lifetime<IInitializable>& entry : initializables) {
        if (state_ != State::Starting) {
            return;
        }
        try {
            entry.object->Initialize();
        } catch (...) {
            ReportFailure("Initialize", entry.what, name_);
        }
    }
}

void Context::StartTicking() {
    if (tickables_.empty()) {
        return;
    }
    loop_ = Core::FrameLoop::Current();
    if (loop_ == nullptr) {
        Core::Console::Error("The context \"" + name_ +
                             "\" has tickables and no frame loop runs to tick them");
        return;
    }
    ticking_ = std::make_shared<TickState>(TickState{alive_.Token(), name_, std::move(tickables_)});
    tickables_.clear();
    tickHandler_ = loop_->AddPhaseHandler(Core::FramePhase::ContainerTick, [state = ticking_] {
        // A copy: a tick may end the context, which empties the list.
        const std::vector<Lifetime<ITickable>> tickables = state->tickables;
        for (const Lifetime<ITickable>& entry : tickables) {
            if (!state->alive) {
                return;
            }
            try {
                entry.object->Tick();
            } catch (...) {
                ReportFailure("Tick", entry.what, state->context);
            }
        }
    });
}

void Context::StopTicking() {
    if (!ticking_) {
        return;
    }
    ticking_->tickables.clear();
    // A loop that has gone away no longer holds the handler. Removing it during a raise is safe: the
    // raise in progress skips removed handlers.
    if (Core::FrameLoop* loop = loop_; Core::FrameLoop::Current() == loop) {
        loop->RemovePhaseHandler(Core::FramePhase::ContainerTick, tickHandler_);
    }
    ticking_.reset();
    loop_ = nullptr;
}

void Context::Dispose() {
    if (IsDisposed()) {
        return;
    }
    state_ = State::Disposing;
    alive_.Kill();
    StopTicking();
    // Children first, newest first; a copy, since each leaves the list.
    const std::vector<Context*> children = children_;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        (*child)->Dispose();
    }
    DisposeHeld();
    Detach();
    state_ = State::Disposed;
}

void Context::DisposeHeld() {
    const std::vector<std::shared_ptr<IDisposable>> adopted = std::move(adopted_);
    adopted_.clear();
    for (auto entry = adopted.rbegin(); entry != adopted.rend(); ++entry) {
        try {
            (*entry)->Dispose();
        } catch (...) {
            ReportFailure("Dispose", "a decorator", name_);
        }
    }
    const std::vector<Lifetime<IDisposable>> disposables = std::move(disposables_);
    disposables_.clear();
    for (auto entry = disposables.rbegin(); entry != disposables.rend(); ++entry) {
        try {
            entry->object->Dispose();
        } catch (...) {
            ReportFailure("Dispose", entry->what, name_);
        }
    }
    initializables_.clear();
    tickables_.clear();
    toInject_.clear();
    container_->Forget();
    owned_.clear();
    sceneObject_.reset();
}

void Context::Detach() {
    if (!registeredId_.empty()) {
        Registry().Unregister(registeredId_, *this);
        registeredId_.clear();
    }
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
        container_->parent_ = nullptr;
    }
}

}  // namespace Tovak::Di
