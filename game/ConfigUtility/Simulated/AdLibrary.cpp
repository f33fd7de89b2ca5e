/*
 * Imitates an advertising library with two threads of its own: one runs posted steps in order, the
 * other runs timers and through them the listener callbacks. A load is a timer that draws whether
 * the ad fills, stores the state of its format and tells the listener; a show uses up that state,
 * opens a full-screen entry and loads again once it is closed. State shared by the threads is
 * guarded by m_Lock, which is let go before listeners or posted work run. Time comes from the wall
 * clock until UseGameClock hands it to the game, which then moves it with AdvanceClock.
 */
#include "game/ConfigUtility/Simulated/AdLibrary.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace ConfigUtility::Simulated {

namespace {

// Release on the store and acquire on the load let a thread that sees the pointer also see the
// finished object behind it.
std::atomic<AdLibrary*> g_Current{nullptr};
// Each library thread sets its own copy once at its start, and Record reads it to tell which
// thread made a call.
thread_local CallThread t_Role = CallThread::Other;

} // namespace

AdLibrary* AdLibrary::Current() { return g_Current.load(std::memory_order_acquire); }
void AdLibrary::SetCurrent(AdLibrary* library) { g_Current.store(library, std::memory_order_release); }

// The random source is seeded from the member because the parameter has been moved from by then,
// which needs m_Behaviour to be declared before m_Random. Both threads start in the body, after
// the member initialisers have run.
AdLibrary::AdLibrary(AdBehaviour behaviour)
    : m_Behaviour(std::move(behaviour)), m_CreatorThread(std::this_thread::get_id()), m_Random(m_Behaviour.Seed) {
    m_UiThread = std::thread([this] {
        t_Role = CallThread::Ui;
        UiLoop();
    });
    m_CallbackThread = std::thread([this] {
        t_Role = CallThread::Callback;
        CallbackLoop();
    });
}

// Steps still queued and timers still counting are dropped; a step already running is waited for
// by the joins. The stop mark is set under the lock, so a loop cannot test it and then miss the
// wake-up.
AdLibrary::~AdLibrary() {
    {
        std::lock_guard lock(m_Lock);
        m_Stopping = true;
        m_UiStalled = false;
    }
    m_Wake.notify_all();
    m_UiThread.join();
    m_CallbackThread.join();
    AdLibrary* self = this;
    // Clears the global pointer only if it still names this object, so a newer library that has
    // taken its place stays current.
    g_Current.compare_exchange_strong(self, nullptr);
}

// ---- Threads ----------------------------------------------------------------------------------

void AdLibrary::RunOnUiThread(std::function<void()> work) {
    {
        std::lock_guard lock(m_Lock);
        m_UiQueue.push_back(std::move(work));
    }
    m_Wake.notify_all();
}

bool AdLibrary::OnUiThread() const { return std::this_thread::get_id() == m_UiThread.get_id(); }

void AdLibrary::UiLoop() {
    std::unique_lock lock(m_Lock);
    for (;;) {
        // Posted steps run one at a time and in the order they were posted. A stall leaves them in
        // the queue.
        m_Wake.wait(lock, [this] { return m_Stopping || (!m_UiStalled && !m_UiQueue.empty()); });
        if (m_Stopping)
            return;
        std::function<void()> work = std::move(m_UiQueue.front());
        m_UiQueue.pop_front();
        // Set under the same lock as the removal from the queue; otherwise WaitIdle could see an
        // empty queue while the step is still about to run.
        m_UiBusy = true;
        // The step runs without the lock, since it calls library methods that take it themselves.
        lock.unlock();
        // A posted step that throws ends only itself, as an uncaught exception in one posted
        // runnable would be reported by the phone and not stop later ones here.
        try {
            work();
        } catch (...) {
        }
        lock.lock();
        m_UiBusy = false;
        m_Idle.notify_all();
    }
}

// Gives seconds on whichever clock is in use. Callers hold m_Lock, because UseGameClock and
// AdvanceClock change these fields from other threads.
double AdLibrary::Now() const {
    if (m_GameClock)
        return m_GameNow;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Epoch).count();
}

bool AdLibrary::NothingDue() const {
    const double now = Now();
    return std::none_of(m_Timers.begin(), m_Timers.end(), [now](const Timed& t) { return t.Due <= now; });
}

// Adds work for the callback thread. At time 2.0 a delay of 300 ms falls due at 2.3, and a
// negative delay counts as zero. The running order number keeps timers with equal due times in the
// order they were added, which matters on the game clock, where many share one instant.
void AdLibrary::Schedule(int delayMs, std::function<void()> work) {
    {
        std::lock_guard lock(m_Lock);
        m_Timers.push_back({Now() + std::max(0, delayMs) / 1000.0, m_TimerOrder++, std::move(work)});
    }
    // Both loops sleep on m_Wake, so notify_all is needed: a single notification could go to the
    // user-interface loop and leave the timer unseen.
    m_Wake.notify_all();
}

void AdLibrary::UseGameClock(double now) {
    {
        std::lock_guard lock(m_Lock);
        // Delays already counting keep what is left of them.
        const double wall = Now();
        // At wall time 10.0 a timer due at 10.25 has 0.25 s left, so with now at 3.0 it moves to
        // 3.25. One that is overdue becomes due at now.
        for (Timed& timer : m_Timers)
            timer.Due = now + std::max(0.0, timer.Due - wall);
        m_GameClock = true;
        m_GameNow = now;
    }
    m_Wake.notify_all();
}

bool AdLibrary::OnGameClock() const {
    std::lock_guard lock(m_Lock);
    return m_GameClock;
}

// Moves the game clock and holds the caller until everything due by then has run, including
// zero-delay work that callbacks add on the way. It must not be called from the library's own
// threads: the busy flag of the running step would keep it waiting for itself.
void AdLibrary::AdvanceClock(double now) {
    std::unique_lock lock(m_Lock);
    if (!m_GameClock)
        return;
    // The clock never runs backwards; an earlier time leaves it where it is.
    m_GameNow = std::max(m_GameNow, now);
    m_Wake.notify_all();
    // Steps parked by a stall do not count, or a stalled user-interface thread would hang the
    // game's frame.
    m_Idle.wait(lock, [this] {
        return m_Stopping || (NothingDue() && !m_CallbackBusy && !m_UiBusy && (m_UiQueue.empty() || m_UiStalled));
    });
}

void AdLibrary::CallbackLoop() {
    std::unique_lock lock(m_Lock);
    for (;;) {
        if (m_Stopping)
            return;
        if (m_Timers.empty()) {
            // A bare wait is enough, because the loop looks at the stop mark and the list again
            // after each wake-up, spurious ones included.
            m_Wake.wait(lock);
            continue;
        }
        // The list is unsorted, so the next timer is searched for on each pass: earliest due time
        // first, then lowest order number.
        auto next = std::min_element(m_Timers.begin(), m_Timers.end(), [](const Timed& a, const Timed& b) {
            return a.Due != b.Due ? a.Due < b.Due : a.Order < b.Order;
        });
        if (next->Due > Now()) {
            // A copy: the list may grow (and move) while the lock is let go in the wait.
            const double due = next->Due;
            if (m_GameClock)
                m_Wake.wait(lock); // the game's next AdvanceClock (or a new timer) wakes it
            else
                m_Wake.wait_until(lock, m_Epoch + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                      std::chrono::duration<double>(due)));
            // Starts over instead of running the timer, since an earlier one may have been added
            // or the clock changed during the wait.
            continue;
        }
        // Work is moved out and its entry erased before the lock is let go, because the callback
        // may add timers and so invalidate the iterator.
        std::function<void()> work = std::move(next->Work);
        m_Timers.erase(next);
        m_CallbackBusy = true;
        lock.unlock();
        try {
            work();
        } catch (...) {
        }
        lock.lock();
        m_CallbackBusy = false;
        m_Idle.notify_all();
    }
}

// On the wall clock this waits for timers that lie in the future too; on the game clock only for
// those already due, since the rest need AdvanceClock. A stalled queue that is not empty holds it
// until ReleaseUiThread, and a format that keeps failing with a retry delay keeps the wall-clock
// wait going.
void AdLibrary::WaitIdle() {
    std::unique_lock lock(m_Lock);
    m_Idle.wait(lock, [this] {
        return m_Stopping || (m_UiQueue.empty() && !m_UiBusy && !m_CallbackBusy &&
                              (m_GameClock ? NothingDue() : m_Timers.empty()));
    });
}

// A step that is already running finishes; the stall holds back the ones after it.
void AdLibrary::StallUiThread() {
    std::lock_guard lock(m_Lock);
    m_UiStalled = true;
}

void AdLibrary::ReleaseUiThread() {
    {
        std::lock_guard lock(m_Lock);
        m_UiStalled = false;
    }
    m_Wake.notify_all();
}

// Takes effect where the settings are next read. A load under way keeps its delay but draws its
// fill from the new values. Neither the random source nor the position in a script starts again.
void AdLibrary::SetBehaviour(const AdBehaviour& behaviour) {
    std::lock_guard lock(m_Lock);
    m_Behaviour = behaviour;
}

// ---- Recording --------------------------------------------------------------------------------

void AdLibrary::Record(std::string name, std::string args) {
    // The role comes first; Creator is used only for a thread that is not one of the library's
    // own.
    CallThread thread = t_Role;
    if (thread == CallThread::Other && std::this_thread::get_id() == m_CreatorThread)
        thread = CallThread::Creator;
    // Takes the lock itself, so callers record before they take it or after they have let it go.
    std::lock_guard lock(m_Lock);
    m_Calls.push_back({std::move(name), std::move(args), thread});
}

std::vector<LibraryCall> AdLibrary::Calls() const {
    std::lock_guard lock(m_Lock);
    return m_Calls;
}

std::vector<std::string> AdLibrary::CallNames() const {
    std::lock_guard lock(m_Lock);
    std::vector<std::string> names;
    for (const LibraryCall& call : m_Calls)
        names.push_back(call.Name);
    return names;
}

int AdLibrary::CountCalls(const std::string& name) const {
    std::lock_guard lock(m_Lock);
    return static_cast<int>(std::count_if(m_Calls.begin(), m_Calls.end(), [&](const LibraryCall& c) { return c.Name == name; }));
}

// Matches the name against both fault settings. Callers record first, so a call that fails this
// way still appears in the list, and they throw before changing any state.
void AdLibrary::ThrowIfAsked(const std::string& call) {
    bool fail = false;
    {
        std::lock_guard lock(m_Lock);
        fail = m_Behaviour.ThrowAtCreationStep == call ||
               std::find(m_Behaviour.ThrowInCalls.begin(), m_Behaviour.ThrowInCalls.end(), call) !=
                   m_Behaviour.ThrowInCalls.end();
    }
    if (fail)
        throw std::runtime_error("simulated failure in " + call);
}

// ---- Fill and loads -----------------------------------------------------------------------------

const FormatBehaviour& AdLibrary::BehaviourOf(Format format) const {
    // The reference points into m_Behaviour, which SetBehaviour may replace, so the caller must
    // hold m_Lock as long as it uses it.
    switch (format) {
    case Format::Interstitial:
        return m_Behaviour.Interstitial;
    case Format::Rewarded:
        return m_Behaviour.Rewarded;
    case Format::Banner:
        return m_Behaviour.Banner;
    case Format::Native:
        break;
    }
    return m_Behaviour.Native;
}

bool AdLibrary::DrawFill(Format format) {
    std::lock_guard lock(m_Lock);
    const FormatBehaviour& behaviour = BehaviourOf(format);
    FormatState& state = m_States[static_cast<int>(format)];
    // A script of false, true makes the first load fail and the second and later ones fill,
    // because the index is capped at the last entry. Scripted answers take nothing from the random
    // source, so they do not shift the draws of other formats, which share it.
    if (!behaviour.Script.empty()) {
        bool fill = behaviour.Script[std::min(state.ScriptIndex, behaviour.Script.size() - 1)];
        ++state.ScriptIndex;
        return fill;
    }
    return m_Random.Value() < behaviour.Fill;
}

void AdLibrary::StartLoad(Format format) {
    int delay = 0;
    {
        std::lock_guard lock(m_Lock);
        FormatState& state = m_States[static_cast<int>(format)];
        // A format holds one ad and runs one load at a time, so asking again is harmless. Loading
        // is set under the same lock as this test, which keeps two threads from both starting one.
        if (state.Loaded || state.Loading)
            return;
        state.Loading = true;
        delay = BehaviourOf(format).LoadDelayMs;
    }
    // Fill is drawn when the delay ends, so draws follow the order in which loads finish, not the
    // order in which they start.
    Schedule(delay, [this, format] { FinishLoad(format, DrawFill(format)); });
}

void AdLibrary::FinishLoad(Format format, bool filled) {
    int retry = -1;
    std::shared_ptr<JInterstitialAdListener> inter;
    std::shared_ptr<JRewardedAdListener> reward;
    std::shared_ptr<JAdViewListener> banner;
    std::shared_ptr<JUniNativeAdListener> native;
    JObject* object = nullptr;
    {
        std::lock_guard lock(m_Lock);
        FormatState& state = m_States[static_cast<int>(format)];
        // State is stored before the listener is told, so a listener that asks isLoaded from its
        // callback sees the new answer.
        state.Loading = false;
        state.Loaded = filled;
        retry = BehaviourOf(format).RetryDelayMs;
        inter = m_InterListener;
        reward = m_RewardListener;
        banner = m_BannerListener;
        native = m_NativeListener;
        switch (format) {
        case Format::Interstitial:
            object = m_Interstitial.get();
            break;
        case Format::Rewarded:
            object = &m_RewardObject;
            break;
        case Format::Banner:
            object = m_Banner.lock().get();
            break;
        case Format::Native:
            object = m_Native.get();
            break;
        }
    }
    // Listeners are called from copies and outside the lock, so they may call back into the
    // library or register a new listener.
    switch (format) {
    case Format::Interstitial:
        if (inter)
            filled ? inter->onSuccess(object) : inter->onFailure(object);
        break;
    case Format::Rewarded:
        if (reward)
            filled ? reward->onSuccess(object) : reward->onFailure(object);
        break;
    case Format::Banner:
        if (banner)
            filled ? banner->onSuccess(object) : banner->onFailure(object);
        break;
    case Format::Native:
        if (native)
            filled ? native->onSuccess(object) : native->onFailure(object, "no fill");
        break;
    }
    // The retry passes through StartLoad, which does nothing if another load has begun or filled
    // the format in the meantime.
    if (!filled && retry >= 0)
        Schedule(retry, [this, format] { StartLoad(format); });
}

// ---- Full-screen shows --------------------------------------------------------------------------

void AdLibrary::SetPresenter(std::function<void(const FullScreenShow&)> presenter) {
    std::lock_guard lock(m_Lock);
    m_Presenter = std::move(presenter);
}

void AdLibrary::StartFullScreen(const std::string& kind, std::function<void(bool watched)> end) {
    FullScreenShow show;
    std::function<void(const FullScreenShow&)> presenter;
    {
        std::lock_guard lock(m_Lock);
        show.Id = m_NextShowId++;
        show.Kind = kind;
        show.WatchSeconds = m_Behaviour.WatchSeconds;
        // The end step is stored before the presenter hears of the show, so a presenter may call
        // FinishFullScreen at once.
        m_OpenShows[show.Id] = std::move(end);
        presenter = m_Presenter;
    }
    // The presenter runs on the thread that asked for the show and is then in charge of closing
    // it. Without one a timer closes the show as watched: 5.0 seconds become 5000 ms.
    if (presenter)
        presenter(show);
    else
        Schedule(static_cast<int>(show.WatchSeconds * 1000.0f), [this, id = show.Id] { FinishFullScreen(id, true); });
}

bool AdLibrary::FullScreenOpen() const {
    std::lock_guard lock(m_Lock);
    return !m_OpenShows.empty();
}

void AdLibrary::FinishFullScreen(uint64_t showId, bool watched) {
    std::function<void(bool)> end;
    {
        std::lock_guard lock(m_Lock);
        auto it = m_OpenShows.find(showId);
        // The entry is erased on the first call, so a second close of the same id, or one with an
        // unknown id, does nothing.
        if (it == m_OpenShows.end())
            return;
        end = std::move(it->second);
        m_OpenShows.erase(it);
    }
    Record("closeFullScreen", std::to_string(showId) + (watched ? ", watched" : ", closed early"));
    // The end step goes through a timer so that the listener is called on the callback thread,
    // whichever thread closed the show.
    Schedule(0, [end, watched] { end(watched); });
}

// ---- Configuration centre -----------------------------------------------------------------------

void AdLibrary::setDebug(bool on) { Record("setDebug", on ? "true" : "false"); }

void AdLibrary::initialize(const Activity& activity, const std::string& host, const std::string& localConfig) {
    Record("initialize", activity.Name + ", " + host + ", " + localConfig);
    // Stays negative when no update is pending; a negative delay in the settings has the same
    // effect, and the centre then never reports.
    int delay = -1;
    {
        std::lock_guard lock(m_Lock);
        if (m_Behaviour.ConfigUpdatePending)
            delay = m_Behaviour.ConfigUpdateDelayMs;
    }
    if (delay >= 0)
        Schedule(delay, [this] { FireConfigCenterUpdate(); });
}

void AdLibrary::FireConfigCenterUpdate() {
    // A call from another thread is put on the timer list and comes back here, so the listener
    // hears of updates only on the callback thread.
    if (t_Role != CallThread::Callback) {
        Schedule(0, [this] { FireConfigCenterUpdate(); });
        return;
    }
    std::shared_ptr<JConfigCenterUpdateListener> listener;
    {
        std::lock_guard lock(m_Lock);
        listener = m_ConfigListener;
        // An update that comes before anyone listens is told to the listener when it registers.
        m_ConfigUpdated = true;
    }
    if (listener)
        listener->onConfigCenterUpdated();
}

void AdLibrary::setOnConfigCenterUpdateListener(std::shared_ptr<JConfigCenterUpdateListener> listener) {
    Record("setOnConfigCenterUpdateListener");
    bool updated = false;
    {
        // The listener is stored and the mark read under one lock, matching
        // FireConfigCenterUpdate. For an update near this moment, either that method finds the
        // listener or this one finds the mark, so it is neither lost nor told twice.
        std::lock_guard lock(m_Lock);
        m_ConfigListener = listener;
        updated = m_ConfigUpdated;
    }
    // The mark is never cleared, so each listener registered after an update is told about it.
    if (updated && listener)
        Schedule(0, [listener] { listener->onConfigCenterUpdated(); });
}

bool AdLibrary::checkConfigUD(const Activity& activity) {
    Record("checkConfigUD", activity.Name);
    std::lock_guard lock(m_Lock);
    return m_Behaviour.ConfigUpdatePending;
}

// ---- The static ad manager calls ----------------------------------------------------------------

void AdLibrary::addTestDevices(const std::string& id) { Record("addTestDevices", id); }
void AdLibrary::setAdjustEnabled(bool on) { Record("setAdjustEnabled", on ? "true" : "false"); }
void AdLibrary::setFirebaseEnabled(const std::string& reporter) { Record("setFirebaseEnabled", reporter); }
void AdLibrary::setPreferedBannerSize(int size) { Record("setPreferedBannerSize", std::to_string(size)); }

void AdLibrary::setMediationInitListener(std::shared_ptr<JMediationInitializeListener> listener) {
    Record("setMediationInitListener");
    ThrowIfAsked("setMediationInitListener");
    std::lock_guard lock(m_Lock);
    m_MediationListener = std::move(listener);
}

void AdLibrary::onCreate(const Activity& activity) {
    Record("onCreate", activity.Name);
    ThrowIfAsked("onCreate");
    int delay = -1;
    {
        std::lock_guard lock(m_Lock);
        delay = m_Behaviour.MediationDelayMs;
    }
    if (delay >= 0)
        Schedule(delay, [this] {
            // The listener is looked up when the timer fires, so one set after onCreate but within
            // the delay is still told. Unlike the configuration centre, nothing is remembered for
            // a listener that comes later.
            std::shared_ptr<JMediationInitializeListener> listener;
            {
                std::lock_guard lock(m_Lock);
                listener = m_MediationListener;
            }
            if (listener)
                listener->onMediationInitialized();
        });
}

void AdLibrary::onStart(const Activity& activity) {
    Record("onStart", activity.Name);
    ThrowIfAsked("onStart");
}
void AdLibrary::onResume(const Activity& activity) {
    Record("onResume", activity.Name);
    ThrowIfAsked("onResume");
}
void AdLibrary::onPause(const Activity& activity) { Record("onPause", activity.Name); }
void AdLibrary::onStop(const Activity& activity) { Record("onStop", activity.Name); }
void AdLibrary::onDestroy(const Activity& activity) { Record("onDestroy", activity.Name); }

std::shared_ptr<InterstitialAd> AdLibrary::getInterstitialAd(const std::string& name) {
    Record("getInterstitialAd", name);
    ThrowIfAsked("getInterstitialAd");
    std::lock_guard lock(m_Lock);
    // One interstitial object serves all names; later calls return the same one.
    if (!m_Interstitial)
        m_Interstitial = std::make_shared<InterstitialAd>(*this);
    return m_Interstitial;
}

bool AdLibrary::showInterAd(const std::string& name, int placeId) {
    Record("showInterAd", name + ", " + std::to_string(placeId));
    ThrowIfAsked("showInterAd");
    std::shared_ptr<JInterstitialAdListener> listener;
    JObject* ad = nullptr;
    {
        std::lock_guard lock(m_Lock);
        FormatState& state = m_States[static_cast<int>(Format::Interstitial)];
        // An open show of any kind refuses this one, so full-screen ads do not stack. A refusal
        // leaves the loaded ad in place for a later try.
        if (!state.Loaded || !m_Behaviour.Interstitial.ShowResult || !m_OpenShows.empty())
            return false;
        // The ad is used up when the show is accepted, not when it closes, so isLoaded answers
        // false while it is on screen.
        state.Loaded = false;
        listener = m_InterListener;
        ad = m_Interstitial.get();
    }
    // Scheduled before the show opens, so onShow comes ahead of onDismiss even if the presenter
    // closes the ad at once.
    Schedule(0, [listener, ad] {
        if (listener)
            listener->onShow(ad, "max", "inter");
    });
    StartFullScreen("inter", [this, listener, ad](bool) {
        if (listener)
            listener->onDismiss(ad);
        // The next ad is requested after the dismissal has been told; the same listener hears its
        // result unless another was set.
        StartLoad(Format::Interstitial);
    });
    return true;
}

void AdLibrary::loadRewardAd(std::shared_ptr<JRewardedAdListener> listener) {
    Record("loadRewardAd");
    {
        std::lock_guard lock(m_Lock);
        // Replaces the listener even when StartLoad then finds an ad loaded or loading. A load
        // under way reports to the new listener; an ad already loaded brings no fresh onSuccess.
        m_RewardListener = std::move(listener);
    }
    StartLoad(Format::Rewarded);
}

bool AdLibrary::isRewardAdLoaded() {
    Record("isRewardAdLoaded");
    ThrowIfAsked("isRewardAdLoaded");
    std::lock_guard lock(m_Lock);
    return m_States[static_cast<int>(Format::Rewarded)].Loaded;
}

bool AdLibrary::showReward() {
    Record("showReward");
    ThrowIfAsked("showReward");
    std::shared_ptr<JRewardedAdListener> listener;
    RewardOutcome outcome;
    {
        std::lock_guard lock(m_Lock);
        FormatState& state = m_States[static_cast<int>(Format::Rewarded)];
        if (!state.Loaded || !m_Behaviour.Rewarded.ShowResult || !m_OpenShows.empty())
            return false;
        state.Loaded = false;
        listener = m_RewardListener;
        // The outcome is fixed when the show starts, so a SetBehaviour call while the ad is open
        // affects only later ones.
        outcome = m_Behaviour.Outcome;
    }
    JObject* ad = &m_RewardObject;
    Schedule(0, [listener, ad] {
        if (listener)
            listener->onShow(ad, "max", "reward");
    });
    StartFullScreen("reward", [this, listener, ad, outcome](bool watched) {
        if (listener) {
            // An ad closed early never pays out: it reports a dismissal alone, whatever outcome is
            // set.
            RewardOutcome how = watched ? outcome : RewardOutcome::DismissOnly;
            switch (how) {
            case RewardOutcome::RewardThenDismiss:
                listener->onFinishWithReward(ad);
                listener->onDismiss(ad);
                break;
            case RewardOutcome::DismissOnly:
                listener->onDismiss(ad);
                break;
            case RewardOutcome::DismissThenReward:
                listener->onDismiss(ad);
                listener->onFinishWithReward(ad);
                break;
            case RewardOutcome::RewardWithoutDismiss:
                listener->onFinishWithReward(ad);
                break;
            case RewardOutcome::NoCallbacks:
                break;
            }
        }
        // Runs for each outcome, NoCallbacks included, so the next ad loads even when the game was
        // told nothing.
        StartLoad(Format::Rewarded);
    });
    return true;
}

std::shared_ptr<UniNativeAdObject> AdLibrary::getUniNativeAd(const std::string& name) {
    Record("getUniNativeAd", name);
    ThrowIfAsked("getUniNativeAd");
    std::lock_guard lock(m_Lock);
    if (!m_Native)
        m_Native = std::make_shared<UniNativeAdObject>(*this);
    return m_Native;
}

int AdLibrary::getSuggestBannerAdHeight() {
    Record("getSuggestBannerAdHeight");
    std::lock_guard lock(m_Lock);
    return m_Behaviour.BannerHeight;
}

void AdLibrary::onOritationChange(int orientation) { Record("onOritationChange", std::to_string(orientation)); }

std::shared_ptr<BannerView> AdLibrary::NewBannerView(const std::string& name, const Activity& activity, int kind) {
    Record("newBannerView", name + ", " + activity.Name + ", " + std::to_string(kind));
    ThrowIfAsked("banner");
    auto view = std::make_shared<BannerView>(*this);
    std::lock_guard lock(m_Lock);
    // The library keeps track of the newest view only and leaves its lifetime to the caller. The
    // loaded state belongs to the banner format, not to the view, so a new view finds the state of
    // the one before it.
    m_Banner = view;
    return view;
}

std::shared_ptr<AppOpenAd> AdLibrary::NewAppOpenAd(const Activity& activity, const std::string& unitId,
                                                   std::shared_ptr<JInterstitialAdListener> listener) {
    Record("newAppOpenAd", activity.Name + ", " + unitId);
    return std::make_shared<AppOpenAd>(*this, unitId, std::move(listener));
}

// ---- Ad objects -----------------------------------------------------------------------------------

void InterstitialAd::load(std::shared_ptr<JInterstitialAdListener> listener) {
    m_Library.Record("interstitial.load");
    {
        std::lock_guard lock(m_Library.m_Lock);
        m_Library.m_InterListener = std::move(listener);
    }
    // The listener is in place before the load starts, since a load with no delay may finish on
    // the other thread at once.
    m_Library.StartLoad(AdLibrary::Format::Interstitial);
}

bool InterstitialAd::isLoaded() {
    m_Library.Record("interstitial.isLoaded");
    m_Library.ThrowIfAsked("isLoaded");
    std::lock_guard lock(m_Library.m_Lock);
    return m_Library.m_States[static_cast<int>(AdLibrary::Format::Interstitial)].Loaded;
}

void BannerView::setPosition(int position) { m_Library.Record("banner.setPosition", std::to_string(position)); }

void BannerView::load(std::shared_ptr<JAdViewListener> listener) {
    m_Library.Record("banner.load");
    {
        std::lock_guard lock(m_Library.m_Lock);
        m_Library.m_BannerListener = std::move(listener);
    }
    m_Library.StartLoad(AdLibrary::Format::Banner);
}

void BannerView::setVisibility(bool show) { m_Library.Record("banner.setVisibility", show ? "true" : "false"); }
void BannerView::setVisibility(bool show, bool autoPause) {
    m_Library.Record("banner.setVisibility", std::string(show ? "true" : "false") + ", " + (autoPause ? "true" : "false"));
}

bool BannerView::isLoaded() {
    m_Library.Record("banner.isLoaded");
    m_Library.ThrowIfAsked("bannerIsLoaded");
    std::lock_guard lock(m_Library.m_Lock);
    return m_Library.m_States[static_cast<int>(AdLibrary::Format::Banner)].Loaded;
}

int BannerView::getSuggestHeight() {
    m_Library.Record("banner.getSuggestHeight");
    std::lock_guard lock(m_Library.m_Lock);
    return m_Library.m_Behaviour.BannerHeight;
}

void BannerView::destroy() { m_Library.Record("banner.destroy"); }

void UniNativeAdObject::load(std::shared_ptr<JUniNativeAdListener> listener) {
    m_Library.Record("native.load");
    {
        std::lock_guard lock(m_Library.m_Lock);
        m_Library.m_NativeListener = std::move(listener);
    }
    m_Library.StartLoad(AdLibrary::Format::Native);
}

bool UniNativeAdObject::isLoaded() {
    m_Library.Record("native.isLoaded");
    std::lock_guard lock(m_Library.m_Lock);
    return m_Library.m_States[static_cast<int>(AdLibrary::Format::Native)].Loaded;
}

UniNativeAdObject* UniNativeAdObject::getFirstValidAd() {
    m_Library.Record("native.getFirstValidAd");
    std::lock_guard lock(m_Library.m_Lock);
    // There is a single native ad, so the first valid one is this object or none.
    return m_Library.m_States[static_cast<int>(AdLibrary::Format::Native)].Loaded ? this : nullptr;
}

void UniNativeAdObject::reload() {
    m_Library.Record("native.reload");
    {
        std::lock_guard lock(m_Library.m_Lock);
        // StartLoad returns early for a loaded format, so the mark must be cleared first. If a
        // load is already running, that one serves as the reload.
        m_Library.m_States[static_cast<int>(AdLibrary::Format::Native)].Loaded = false;
    }
    m_Library.StartLoad(AdLibrary::Format::Native);
}

void UniNativeAdObject::destroy() { m_Library.Record("native.destroy"); }

std::shared_ptr<const NativeAdData> UniNativeAdObject::getNativeAdData() {
    m_Library.Record("native.getNativeAdData");
    std::lock_guard lock(m_Library.m_Lock);
    // Data exists only while an ad is loaded; a reload makes this null until the next fill. Each
    // call builds a fresh copy, so a caller may keep it across reloads.
    if (!m_Library.m_States[static_cast<int>(AdLibrary::Format::Native)].Loaded)
        return nullptr;
    // The translation fields are left unset, which makes UniNativeAdBase fall back to "Ad" for the
    // sponsored label.
    auto data = std::make_shared<NativeAdData>();
    data->AdvertiserName = "Vortan Games";
    data->Headline = "Colour Tubes";
    data->Body = "Pour, sort and relax.";
    data->CallToAction = "Install";
    data->AdChoicesImageUrl = "https://ads.vortan-games.com/choices.png";
    data->AdChoicesLinkUrl = "https://ads.vortan-games.com/choices";
    data->AdChoicesText = "AdChoices";
    data->HasIcon = true;
    return data;
}

bool UniNativeAdObject::hasIcon() {
    auto data = getNativeAdData();
    return data && data->HasIcon;
}

void AppOpenAd::fetchAd() {
    m_Library.Record("appOpen.fetchAd", m_UnitId);
    std::lock_guard lock(m_Library.m_Lock);
    // A fetch succeeds at once, with no delay, fill draw or listener call; whether an ad is
    // available is decided when it is asked for.
    m_Fetched = true;
}

bool AppOpenAd::isAdAvailable() {
    m_Library.Record("appOpen.isAdAvailable");
    m_Library.ThrowIfAsked("isAdAvailable");
    std::lock_guard lock(m_Library.m_Lock);
    return m_Fetched && m_Library.m_Behaviour.AppOpenAvailable;
}

bool AppOpenAd::showAdIfAvailable(const Activity& activity) {
    m_Library.Record("appOpen.showAdIfAvailable", activity.Name);
    m_Library.ThrowIfAsked("showAdIfAvailable");
    {
        std::lock_guard lock(m_Library.m_Lock);
        if (!m_Fetched || !m_Library.m_Behaviour.AppOpenAvailable || !m_Library.m_OpenShows.empty())
            return false;
        // A show uses up the fetch. Unlike the other full-screen formats nothing loads again by
        // itself, so fetchAd must be called before the next show.
        m_Fetched = false;
    }
    auto listener = m_Listener;
    // The callbacks hold the listener by shared pointer but this ad by plain pointer, so the ad
    // must live until its show has closed.
    m_Library.Schedule(0, [listener, this] {
        if (listener)
            listener->onShow(this, "open", m_UnitId);
    });
    m_Library.StartFullScreen("open", [listener, this](bool) {
        if (listener)
            listener->onDismiss(this);
    });
    return true;
}

} // namespace ConfigUtility::Simulated
