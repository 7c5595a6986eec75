#pragma once

#include <QString>

class Messages;
class TextSlots;

// The folder rules of the network settings: which folder the dialog's answer names, and whether it
// becomes DataRoot and line 14 of the settings. A folder is accepted into line 14 only when
// "ScoreQen/NetDir/" exists in it or has just been created; otherwise the folder last accepted
// stays.
class NetworkSettings {
public:
    struct Outcome {
        QString dataRoot;
        QString line14;
    };

    NetworkSettings(Messages& messages, const TextSlots& texts);

    // The end of ChooseDataRoot: on OK the typed text with a trailing "/" added when it has none,
    // else the current folder; a folder that does not exist gives txtInvalidDirectory and the
    // current folder. A server address (postgresql://) is tried at once: when the server cannot
    // be reached or refuses the login, the error box names the host and the reason and the
    // current place stays.
    QString chosenFolder(bool confirmed, const QString& text, const QString& current);

    // Steps 2 and 3 of chooseResultsFolder for the folder ChooseDataRoot returned: an existing
    // "ScoreQen/NetDir/" is taken at once; otherwise txtCreateDirectories asks, No keeps line 14,
    // Yes creates "ScoreQen" (which must not exist yet) and "ScoreQen/NetDir", and a failure gives
    // txtCannotCreateDirectories and line 14. For a server address the schema of the results tables
    // takes the place of "ScoreQen/NetDir/": present, it is taken at once; missing,
    // txtCreateDirectories asks and Yes creates it; a failure shows the server's error and keeps
    // line 14.
    Outcome acceptFolder(const QString& chosen, const QString& line14);

private:
    Messages& m_messages;
    const TextSlots& m_texts;
};
