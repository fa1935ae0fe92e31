// The counting build's plug-in only: its counts are written by its exit handler, which never runs in a
// process that ends with _exit (a test's job process), and the library stays loaded once loaded. Such a
// process writes them through this entry before it ends.

extern "C" int __llvm_profile_write_file(void);

extern "C" __attribute__((visibility("default"))) int lw_write_coverage_counts(void)
{
    return __llvm_profile_write_file();
}
