// libzip, loaded the first time a package is read or written: a program that
// never opens a .docx or .xlsx starts without it and the cipher library it
// brings, thousands of relocations fewer at every launch. Each entry point the
// packages use is defined here with libzip's own declaration and forwards to
// the library's function.
#include <zip.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The library is a dependency of the installed programs; one that cannot be
// found is a broken installation, told before stopping.
[[noreturn]] void missing(const char* what) {
    std::fprintf(stderr, "libzip is not usable: %s\n", what);
    std::abort();
}

void* library() {
    static void* const handle = [] {
        void* h = dlopen("libzip.so.4", RTLD_NOW | RTLD_LOCAL);
        if (h == nullptr)
            missing(dlerror());
        return h;
    }();
    return handle;
}

template <typename F> F* resolve(const char* name) {
    void* symbol = dlsym(library(), name);
    if (symbol == nullptr)
        missing(name);
    return reinterpret_cast<F*>(symbol);
}

} // namespace

#define ZIP_ON_DEMAND(name, result, params, args)                                                            \
    extern "C" result name params {                                                                          \
        static decltype(name)* const real = resolve<decltype(name)>(#name);                                  \
        return real args;                                                                                    \
    }

ZIP_ON_DEMAND(zip_close, int, (zip_t* a), (a))
ZIP_ON_DEMAND(zip_discard, void, (zip_t* a), (a))
ZIP_ON_DEMAND(zip_error_fini, void, (zip_error_t* a), (a))
ZIP_ON_DEMAND(zip_error_init, void, (zip_error_t* a), (a))
ZIP_ON_DEMAND(zip_error_strerror, const char*, (zip_error_t* a), (a))
ZIP_ON_DEMAND(zip_fclose, int, (zip_file_t* a), (a))
ZIP_ON_DEMAND(zip_file_add, zip_int64_t, (zip_t* a, const char* b, zip_source_t* c, zip_flags_t d), (a, b, c, d))
ZIP_ON_DEMAND(zip_file_set_mtime, int, (zip_t* a, zip_uint64_t b, time_t c, zip_flags_t d), (a, b, c, d))
ZIP_ON_DEMAND(zip_fopen_index, zip_file_t*, (zip_t* a, zip_uint64_t b, zip_flags_t c), (a, b, c))
ZIP_ON_DEMAND(zip_fread, zip_int64_t, (zip_file_t* a, void* b, zip_uint64_t c), (a, b, c))
ZIP_ON_DEMAND(zip_get_num_entries, zip_int64_t, (zip_t* a, zip_flags_t b), (a, b))
ZIP_ON_DEMAND(zip_open_from_source, zip_t*, (zip_source_t* a, int b, zip_error_t* c), (a, b, c))
ZIP_ON_DEMAND(zip_set_file_compression, int, (zip_t* a, zip_uint64_t b, zip_int32_t c, zip_uint32_t d),
              (a, b, c, d))
ZIP_ON_DEMAND(zip_source_buffer, zip_source_t*, (zip_t* a, const void* b, zip_uint64_t c, int d), (a, b, c, d))
ZIP_ON_DEMAND(zip_source_buffer_create, zip_source_t*, (const void* a, zip_uint64_t b, int c, zip_error_t* d),
              (a, b, c, d))
ZIP_ON_DEMAND(zip_source_close, int, (zip_source_t* a), (a))
ZIP_ON_DEMAND(zip_source_free, void, (zip_source_t* a), (a))
ZIP_ON_DEMAND(zip_source_keep, void, (zip_source_t* a), (a))
ZIP_ON_DEMAND(zip_source_open, int, (zip_source_t* a), (a))
ZIP_ON_DEMAND(zip_source_read, zip_int64_t, (zip_source_t* a, void* b, zip_uint64_t c), (a, b, c))
ZIP_ON_DEMAND(zip_source_seek, int, (zip_source_t* a, zip_int64_t b, int c), (a, b, c))
ZIP_ON_DEMAND(zip_source_tell, zip_int64_t, (zip_source_t* a), (a))
ZIP_ON_DEMAND(zip_stat_index, int, (zip_t* a, zip_uint64_t b, zip_flags_t c, zip_stat_t* d), (a, b, c, d))
ZIP_ON_DEMAND(zip_stat_init, void, (zip_stat_t* a), (a))
ZIP_ON_DEMAND(zip_strerror, const char*, (zip_t* a), (a))
