// The store: text values by key, kept in one file that no crash, damage or full disk can take
// the last good save from.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

class UserDefaults {
public:
    /// Loads the file, or the previous copy when it is gone or unreadable.
    explicit UserDefaults(std::string fullPath);

    std::optional<std::string> find(const std::string& key) const;

    /// The fallback stands in for a missing key. Text that is no number reads as 0.
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;

    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setBool(const std::string& key, bool value);

    /// Writes the file if anything has changed. A failure is logged and tried again next time.
    void flush();
    /// How often the file has been written.
    int writeCount() const { return writes; }

    /// While one of these lives, flushes wait for its end, so that several saves reach the disk
    /// in one write, all or nothing.
    class Batch {
    public:
        explicit Batch(UserDefaults& store) : store(store) { ++store.openBatches; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        UserDefaults& store;
    };

private:
    bool load(const std::string& file);
    bool write() const;

    std::string path;
    std::map<std::string, std::string> values;
    bool hasChanges = false;
    int openBatches = 0;
    int writes = 0;
};

UserDefaults& userDefaults();

} // namespace engine
