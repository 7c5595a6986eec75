#pragma once

#include <QString>
#include <functional>

class DatabaseConnection;
class ExerciseHost;
class Launcher;

// Choice > Weak facts: a drill of one player's weak facts. It asks the player's name (the drills'
// own name prompt; meanwhile the suggested player's facts are read ahead, see ReviewPrefetch), reads
// the player's facts and opens the mixed drill's window with a review of them, weak facts first,
// then those still learning. With nothing to review it says so and offers
// the ordinary mixed drill. A review is one player's own: with more than one player set, it says
// so and opens nothing.
class WeakFactsReview {
public:
    struct Services {
        ExerciseHost& host;
        Launcher& launcher;
        // The open results database, opened when it is closed; null when it cannot be opened (the
        // user has been told why).
        std::function<DatabaseConnection*()> database;
        // Chooses the ordinary mixed drill, as its menu item does.
        std::function<void()> chooseMixedDrill;
    };

    explicit WeakFactsReview(Services services);

    // Runs the command; `suggestedName` fills the name prompt (the player named last).
    void start(const QString& suggestedName);

private:
    Services m_services;
};
