#pragma once

namespace orvanta {

/// Undoes an install that was cut short. Writing the content record is what makes an install count:
/// until then, the files that the record names are in the content folder or backed up in temp.
class InstallRecovery {
public:
    /// Moves back each recorded file whose copy in temp has the recorded hash, and then removes
    /// temp unless such a move failed.
    static void RestoreRecordedFiles();
};

}
