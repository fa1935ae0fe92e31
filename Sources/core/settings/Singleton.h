#pragma once
// Base of the process-wide services that live for one command run. Each subclass keeps one class-wide
// instance pointer, creates its instance on first use, and registers it from its constructor; the
// command frame destroys all of them together with DestroyAllSingletons.
//
// The pattern:
//   class LWLogger : public Singleton {
//   public:
//       static LWLogger& Instance() { if (!sInstance) sInstance = new LWLogger; return *sInstance; }
//       static void DestroyInstance() { if (sInstance) UnregisterSingleton(sInstance); }
//       void ClearInstance() override { sInstance = nullptr; }
//   private:
//       LWLogger() { RegisterSingleton(this); }
//       static LWLogger* sInstance;
//   };

#include <cstdint>
#include <vector>

// Singletons that cache data of one drawing carry a rank: a document change deletes them in rank order
// (ResetDocumentCaches). The others are not document-bound.
enum EDocumentRank : int32_t {
    kNotDocumentBound = 0,
    kDocumentRankClassAssignments = 1,  // DediroVedodir
    kDocumentRankPartKinds = 2,         // ConstructionGroupManager
    kDocumentRankClosetTextures = 3,    // ZURuraveVivazazu
    kDocumentRankFrontEditorPrefs = 4,  // FELWPreferences
    kDocumentRankRunLog = 5,            // LWLogger
    kDocumentRankLast = kDocumentRankRunLog,
};

class Singleton {
public:
    static constexpr uint32_t kLiveMarker = 0x12345678;
    static constexpr uint32_t kDeadMarker = 0xDEAD;

    Singleton() = default;
    virtual ~Singleton();
    // Sets the subclass's class-wide instance pointer to null, so the next request builds a new instance.
    virtual void ClearInstance() = 0;
    virtual EDocumentRank GetDocumentRank() const { return kNotDocumentBound; }
    // The same operation under the name the cabinet model uses.
    void ForgetInstance() { ClearInstance(); }
    uint32_t Marker() const { return fMarker; }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    uint32_t fMarker = kLiveMarker;
};

// Slots are appended and never removed while the registry lives; unregistering nulls a slot.
// The registry owns the singletons it lists.
class SingletonRegistry {
public:
    std::vector<Singleton*> slots;
};

SingletonRegistry& GetSingletonRegistry();
// Forgets the current registry without destroying or freeing anything.
void ResetSingletonRegistry();
void RegisterSingleton(Singleton* singleton);
// Destroys that singleton now: ClearInstance, delete, slot set to null.
void UnregisterSingleton(Singleton* singleton);
// Destroys every listed singleton in registration order (including those created during the walk),
// then frees the registry.
void DestroyAllSingletons();
// Frees the registry without destroying the singletons it lists.
void FreeSingletonRegistry();
// Whether a registry exists now (for tests and diagnostics).
bool HasSingletonRegistry();
