#pragma once
#include <QString>

class UserFeedback;

// Copies every logbook file ("*.dat") of the program's folder into its "Backup" folder.
class LogbookBackup {
public:
    struct Result {
        bool ran = false;       // false when the Backup folder could not be made
        int filesFound = 0;     // logbook files found in the folder
        bool anyFailed = false; // at least one copy failed
        // The closing message: the number found, or that not all were copied.
        QString FinalMessage() const;
    };

    // Copies the files and shows the folder's messages as they arise; the closing message is
    // left to the caller, which may close its window first.
    static Result Run(const QString& appDirectory, UserFeedback& feedback);

private:
    // Copies through a temporary file so that a failed copy keeps the older backup.
    static bool CopyReplacing(const QString& from, const QString& to);
};
