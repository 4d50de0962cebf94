// The one way a sheet computes without making a key wait: a pure function
// of a copy of its input, run at once when the input is small and away from
// the GUI thread when it is not. While one runs, a newer input replaces any
// that waits; a result is shown only for the input that is still the newest,
// so a stale one never reaches the screen.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <optional>
#include <utility>

#include "ProcessSetup.h"

namespace cambist {

// The threads the sheets compute on, at the idle priority: they run only
// while the GUI thread has nothing to do, so a key never waits behind them
// for a core.
QThreadPool* sheetThreads();

template <class Input, class Result>
class BackgroundCompute {
public:
    using Compute = std::function<Result(const Input&)>;
    using Show = std::function<void(const Input&, Result)>;

    BackgroundCompute(QObject* owner, Compute compute, Show show)
        : compute_(std::move(compute)), show_(std::move(show)), watcher_(new QFutureWatcher<Result>(owner)) {
        QObject::connect(watcher_, &QFutureWatcher<Result>::finished, owner, [this] { finished(); });
    }
    BackgroundCompute(const BackgroundCompute&) = delete;
    BackgroundCompute& operator=(const BackgroundCompute&) = delete;
    ~BackgroundCompute() { watcher_->waitForFinished(); }

    // Computes input and shows it: at once when atOnce, else on a worker.
    // Answers whether the result is shown already.
    bool run(Input input, bool atOnce) {
        if (watcher_->isRunning()) {
            waiting_ = std::move(input);  // the newest follows when the running one ends
            return false;
        }
        if (atOnce) {
            show_(input, compute_(input));
            return true;
        }
        start(std::move(input));
        return false;
    }
    bool busy() const { return watcher_->isRunning(); }

private:
    void start(Input input) {
        running_ = std::move(input);
        watcher_->setFuture(QtConcurrent::run(sheetThreads(), [compute = compute_, input = running_] {
            clearUpperVectorState();
            return compute(input);
        }));
    }
    void finished() {
        if (waiting_) {
            Input next = std::move(*waiting_);
            waiting_.reset();
            start(std::move(next));
            return;
        }
        // The future keeps its result until another replaces it: a large
        // result comes as a shared pointer that show moves out of.
        show_(running_, watcher_->result());
    }

    Compute compute_;
    Show show_;
    QFutureWatcher<Result>* watcher_;
    Input running_{};
    std::optional<Input> waiting_;
};

}  // namespace cambist
