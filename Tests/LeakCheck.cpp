// Linked into every program of the sanitizer build, so that a leak it reports is one of ours.

#pragma GCC visibility push(default)
extern "C" {

/// The graphics driver keeps what it allocates in globals. Once unloaded, all of that would look leaked.
int dlclose(void*)
{
    return 0;
}

/// SDL never shuts the message bus down. Fontconfig keeps its settings through offsets, which look like lost
/// blocks.
const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libdbus-1.so\nleak:libfontconfig.so";
}

const char* __lsan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "print_suppressions=0";
}

} // extern "C"
#pragma GCC visibility pop
