#pragma once
// The listener a folder walk hands to the host's folder identifier: the host calls it once per entry.

class IFolderIdentifier;
class IFileIdentifier;

// Answers of a listener to the host.
enum EFolderContentResult : int { kFolderContentContinue = 0, kFolderContentStop = 1, kFolderContentError = 2 };

class IFolderContentListener {
public:
    virtual ~IFolderContentListener() = default;
    virtual int OnFolder(IFolderIdentifier& folder) = 0;
    virtual int OnFile(IFileIdentifier& file) = 0;
};
