/*
 * Drives service locators through registration, start-up, lookup and shutdown, and checks the
 * order of the life cycle steps. Recording services write each step to one shared journal, which
 * the tests compare as a whole. SyncLocator covers plain registration; TestLocator covers awaited
 * registration of the services a test puts in its static list. No frame loop runs here: Begin
 * resumes a task by hand and Gate holds it half-way until the test opens it. Locator instances and
 * the journal are static, so the fixture clears them around each test.
 */
#include <coroutine>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Service/AsyncServiceLocator.h"
#include "game/Service/ServiceExtension.h"
#include "tests/support/StartServices.h"

using namespace Vortan::VFramework;

namespace {

// One list for all services, so the order between different services shows as well as the order
// within one. It lives for the whole process and has to be cleared before each test.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A frame that the test opens by hand, so awaited steps can be seen half-done.
struct Gate {
    // Holds a single waiter: another await on the closed gate would overwrite the handle.
    std::coroutine_handle<> Waiting;
    bool Opened = false;
    auto operator co_await() {
        struct Awaiter {
            Gate* G;
            // Once the gate is open, an await passes straight through without suspending.
            bool await_ready() const { return G->Opened; }
            void await_suspend(std::coroutine_handle<> h) { G->Waiting = h; }
            void await_resume() const {}
        };
        return Awaiter{this};
    }
    void Open() {
        // The flag is set before resuming, so the coroutine can await this gate again without
        // getting stuck. The handle is emptied first, so a second Open cannot resume a coroutine
        // that has already moved on.
        Opened = true;
        if (auto h = std::exchange(Waiting, {}))
            h.resume();
    }
};

// The bases are virtual so that one class can implement both this and IBetaService and still have
// a single IService and a single ICanInitAsync part.
class IAlphaService : public virtual IService, public virtual ICanInitAsync {};
class IBetaService : public virtual IService, public virtual ICanInitAsync {};

// Records its life cycle into the journal; InitAsync may wait on a gate or throw.
class RecordingService : public IAlphaService, public IBetaService {
public:
    explicit RecordingService(std::string name) : Name(std::move(name)) {}
    void SetLocator(IServiceLocator* locator) override {
        Locator = locator;
        ++SetLocatorCalls;
    }
    IServiceLocator& GetLocator() override { return *Locator; }
    bool IsInitialized() const override { return Initialized; }
    void SetIsInitialized(bool value) override { Initialized = value; }
    void Init() override { Journal().push_back(Name + ".Init"); }
    void DeInit() override { Journal().push_back(Name + ".DeInit"); }
    void Start() override { Journal().push_back(Name + ".Start"); }
    eng::Task<void> InitAsync(IProgress*) override {
        // Noted before the wait, so the journal shows a step that has begun but not finished.
        Journal().push_back(Name + ".InitAsync");
        if (WaitOn)
            co_await *WaitOn;
        if (Throw)
            throw std::runtime_error(Name + " failed");
    }

    std::string Name;
    IServiceLocator* Locator = nullptr;
    int SetLocatorCalls = 0;
    bool Initialized = false;
    Gate* WaitOn = nullptr;
    bool Throw = false;
};

// Has no ICanInitAsync base, which is what makes an awaited registration fail.
class IPlainService : public virtual IService {};
class PlainService : public IPlainService {
public:
    void SetLocator(IServiceLocator* locator) override { Locator = locator; }
    IServiceLocator& GetLocator() override { return *Locator; }
    bool IsInitialized() const override { return Initialized; }
    void SetIsInitialized(bool value) override { Initialized = value; }
    void Init() override {}
    void DeInit() override {}
    void Start() override {}
    IServiceLocator* Locator = nullptr;
    bool Initialized = false;
};

class SyncLocator : public vw::test::EmptyLocator<SyncLocator> {};

// The locator under test registers what the test hands it, in order.
class TestLocator : public AsyncServiceLocator<TestLocator>, public ICanInitAsync {
public:
    // Static because start-up is called on the type and takes only a progress argument, so the
    // list must be filled before InitializeAsync.
    static inline std::vector<std::shared_ptr<RecordingService>> ToRegister;
    static inline Gate* InitGate = nullptr;
    eng::Task<void> InitAsync(IProgress* progress) override {
        // The first under IAlphaService, the second under IBetaService.
        for (size_t i = 0; i < ToRegister.size(); ++i) {
            if (i == 0)
                co_await RegisterServiceAsync<IAlphaService>(ToRegister[i], progress);
            else
                co_await RegisterServiceAsync<IBetaService>(ToRegister[i], progress);
            if (InitGate)
                co_await *InitGate;
        }
    }
};

// Runs the task on the calling thread until it waits on a closed gate or ends. Call it once per
// task, since a finished coroutine must not be resumed.
void Begin(eng::Task<void>& task) {
    task.RawHandle().resume();
}

class LocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        TestLocator::ToRegister.clear();
        TestLocator::InitGate = nullptr;
    }
    void TearDown() override {
        // Both locators are dropped whether or not the test created them, so that no instance
        // carries over.
        TestLocator::Reset();
        SyncLocator::Reset();
    }
};

TEST_F(LocatorTest, ErrorsCarryTheInterfaceShortName) {
    ASSERT_TRUE(vw::test::StartEmptyLocator<SyncLocator>());
    SyncLocator& locator = SyncLocator::I();
    try {
        locator.GetService<IAlphaService>();
        FAIL() << "no exception";
    } catch (const ServiceNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Service IAlphaService not found");
    }
    IAlphaService* out = nullptr;
    // The Try form throws for a missing service too; it does not return false.
    EXPECT_THROW(locator.TryGetService<IAlphaService>(out), ServiceNotFoundException);

    auto first = std::make_shared<RecordingService>("first");
    auto second = std::make_shared<RecordingService>("second");
    locator.RegisterService<IAlphaService>(first);
    try {
        locator.RegisterService<IAlphaService>(second);
        FAIL() << "no exception";
    } catch (const ServiceAlreadyExistsException& e) {
        EXPECT_STREQ(e.what(), "Service IAlphaService already exists");
    }
    // The first registration stays; the refused one was still handed the locator.
    EXPECT_EQ(locator.GetService<IAlphaService>(), first.get());
    EXPECT_EQ(second->Locator, &locator);
    EXPECT_FALSE(second->Initialized);
}

TEST_F(LocatorTest, InstanceBeforeCreationIsAPlainError) {
    try {
        // Nothing has created the locator in this test, so I() itself throws, with the locator's
        // class name in the message.
        SyncLocator::I();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("SyncLocator is not initialized"), std::string::npos) << e.what();
    }
}

TEST_F(LocatorTest, LookupIsByTheExactRegistrationType) {
    ASSERT_TRUE(vw::test::StartEmptyLocator<SyncLocator>());
    auto service = std::make_shared<RecordingService>("s");
    SyncLocator::I().RegisterService<IAlphaService>(service);
    // The object is a RecordingService and also implements IBetaService, but only the type named
    // at registration finds it.
    EXPECT_THROW(SyncLocator::I().GetService<RecordingService>(), ServiceNotFoundException);
    EXPECT_THROW(SyncLocator::I().GetService<IBetaService>(), ServiceNotFoundException);

    // One object under two interfaces is two registrations.
    SyncLocator::I().RegisterService<IBetaService>(service);
    // Registering the same object again repeats the whole sequence, with a second SetLocator, Init
    // and Start.
    EXPECT_EQ(service->SetLocatorCalls, 2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"s.Init", "s.Start", "s.Init", "s.Start"}));
    IBetaService* beta = nullptr;
    EXPECT_TRUE(SyncLocator::I().TryGetService<IBetaService>(beta));
    EXPECT_EQ(beta, service.get());
    EXPECT_EQ(ServiceExtension::GetService<IAlphaService>(*service), service.get());
}

TEST_F(LocatorTest, AsyncStartUpInitialisesInOrderThenStartsInOrder) {
    auto a = std::make_shared<RecordingService>("a");
    auto b = std::make_shared<RecordingService>("b");
    Gate gate;
    a->WaitOn = &gate;
    TestLocator::ToRegister = {a};
    TestLocator::ToRegister.push_back(b);

    eng::Task<void> startUp = TestLocator::InitializeAsync(nullptr);
    Begin(startUp);
    // The instance answers at once; b is not registered while a's InitAsync waits.
    EXPECT_FALSE(startUp.IsDone());
    // I() already works here although start-up is still waiting, so code running during start-up
    // can reach the locator.
    EXPECT_THROW(TestLocator::I().GetService<IBetaService>(), ServiceNotFoundException);

    // A second start-up while the first still runs completes at once.
    eng::Task<void> again = TestLocator::InitializeAsync(nullptr);
    Begin(again);
    EXPECT_TRUE(again.IsDone());
    EXPECT_FALSE(again.IsFaulted());

    // Open resumes a's InitAsync inside this call, and the rest of start-up, b included, runs
    // before it returns.
    gate.Open();
    ASSERT_TRUE(startUp.IsDone());
    // Rethrows the exception of a failed task, so a hidden start-up error would surface here.
    startUp.TakeResult();
    // Start is a second phase: neither service starts until both have finished InitAsync.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.InitAsync", "b.InitAsync", "a.Start", "b.Start"}));
    EXPECT_TRUE(TestLocator::I().IsInitialized());
    EXPECT_TRUE(a->Initialized);
}

TEST_F(LocatorTest, LateRegistrationIsStartedBeforeItCompletes) {
    // The list is empty, so start-up finishes within the first resume.
    eng::Task<void> startUp = TestLocator::InitializeAsync(nullptr);
    Begin(startUp);
    ASSERT_TRUE(startUp.IsDone());

    auto late = std::make_shared<RecordingService>("late");
    eng::Task<void> registration = TestLocator::I().RegisterServiceAsync<IBetaService>(late, nullptr);
    Begin(registration);
    ASSERT_TRUE(registration.IsDone());
    registration.TakeResult();
    // The start phase is already over, so the registration runs Start itself. Init is not called
    // on the awaited path.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"late.InitAsync", "late.Start"}));
}

TEST_F(LocatorTest, ServiceWithoutInitAsyncFailsWithOneAndStaysRegistered) {
    eng::Task<void> startUp = TestLocator::InitializeAsync(nullptr);
    Begin(startUp);
    auto plain = std::make_shared<PlainService>();
    eng::Task<void> registration = TestLocator::I().RegisterServiceAsync<IPlainService>(plain, nullptr);
    Begin(registration);
    ASSERT_TRUE(registration.IsFaulted());
    try {
        registration.TakeResult();
    } catch (const std::runtime_error& e) {
        // The exception's whole text is the digit 1.
        EXPECT_STREQ(e.what(), "1");
    }
    // The service entered the map before the failing step and is not taken out again, but it is
    // not marked initialised.
    EXPECT_EQ(TestLocator::I().GetService<IPlainService>(), plain.get());
    EXPECT_FALSE(plain->Initialized);
}

TEST_F(LocatorTest, FailedStartUpStaysFailedOnTheNextCall) {
    auto broken = std::make_shared<RecordingService>("broken");
    broken->Throw = true;
    auto after = std::make_shared<RecordingService>("after");
    TestLocator::ToRegister = {broken, after};

    // Both attempts report the same failure, yet the journal holds one InitAsync: the second call
    // returns the earlier result without running the steps again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        eng::Task<void> startUp = TestLocator::InitializeAsync(nullptr);
        Begin(startUp);
        ASSERT_TRUE(startUp.IsFaulted()) << "attempt " << attempt;
        try {
            startUp.TakeResult();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "broken failed");
        }
    }
    // The remaining steps never ran and the locator is not initialised.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"broken.InitAsync"}));
    EXPECT_FALSE(TestLocator::I().IsInitialized());
}

// Registers another service from its start step, which the start phase forbids.
class RegisteringService : public RecordingService {
public:
    using RecordingService::RecordingService;
    void Start() override {
        TestLocator::I().RegisterService<IBetaService>(std::make_shared<RecordingService>("intruder"));
    }
};

TEST_F(LocatorTest, RegisteringDuringTheStartPhaseIsRefused) {
    TestLocator::ToRegister = {std::make_shared<RegisteringService>("starter")};
    eng::Task<void> startUp = TestLocator::InitializeAsync(nullptr);
    Begin(startUp);
    ASSERT_TRUE(startUp.IsFaulted());
    // The assertion raised inside Start fails the start-up task and comes out here, and the
    // refused service is not in the map.
    EXPECT_THROW(startUp.TakeResult(), eng::AssertionError);
    EXPECT_THROW(TestLocator::I().GetService<IBetaService>(), ServiceNotFoundException);
}

TEST_F(LocatorTest, DeInitReachesInitialisedServicesAndClearsOnlyTheInstance) {
    ASSERT_TRUE(vw::test::StartEmptyLocator<SyncLocator>());
    SyncLocator* locator = &SyncLocator::I();
    auto service = std::make_shared<RecordingService>("s");
    auto uninitialised = std::make_shared<RecordingService>("u");
    locator->RegisterService<IAlphaService>(service);
    locator->RegisterService<IBetaService>(uninitialised);
    // Registration set this flag; switching it off by hand makes DeInit pass the service over.
    uninitialised->Initialized = false;
    std::weak_ptr<RecordingService> alive = service;
    // With the test's own pointer gone, the locator is what keeps the service alive, and the weak
    // pointer can watch for its release.
    service.reset();
    Journal().clear();

    // The saved pointer is needed from here on, because DeInit clears the instance behind I(). The
    // locator object itself remains until Reset.
    locator->DeInit();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"s.DeInit"}));
    EXPECT_FALSE(SyncLocator::Exists());
    // The map, the list and the flags stay; the services live as long as the locator's owner.
    EXPECT_FALSE(alive.expired());
    EXPECT_TRUE(locator->IsInitialized());
    EXPECT_EQ(locator->Services().size(), 2u);
    EXPECT_EQ(locator->GetService<IAlphaService>(), static_cast<IAlphaService*>(alive.lock().get()));
    SyncLocator::Reset();
    EXPECT_TRUE(alive.expired());
}

} // namespace
