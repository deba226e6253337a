
#ifndef ZUKRCOMM_EXPORT_H
#define ZUKRCOMM_EXPORT_H

#ifdef ZUKRCOMM_STATIC_DEFINE
#  define ZUKRCOMM_EXPORT
#  define ZUKRCOMM_NO_EXPORT
#else
#  ifndef ZUKRCOMM_EXPORT
#    ifdef zukr_objects_EXPORTS
        /* We are building this library */
#      define ZUKRCOMM_EXPORT __attribute__((visibility("default")))
#    else
        /* We are using this library */
#      define ZUKRCOMM_EXPORT __attribute__((visibility("default")))
#    endif
#  endif

#  ifndef ZUKRCOMM_NO_EXPORT
#    define ZUKRCOMM_NO_EXPORT __attribute__((visibility("hidden")))
#  endif
#endif

#ifndef ZUKRCOMM_DEPRECATED
#  define ZUKRCOMM_DEPRECATED __attribute__ ((__deprecated__))
#endif

#ifndef ZUKRCOMM_DEPRECATED_EXPORT
#  define ZUKRCOMM_DEPRECATED_EXPORT ZUKRCOMM_EXPORT ZUKRCOMM_DEPRECATED
#endif

#ifndef ZUKRCOMM_DEPRECATED_NO_EXPORT
#  define ZUKRCOMM_DEPRECATED_NO_EXPORT ZUKRCOMM_NO_EXPORT ZUKRCOMM_DEPRECATED
#endif

#if 0 /* DEFINE_NO_DEPRECATED */
#  ifndef ZUKRCOMM_NO_DEPRECATED
#    define ZUKRCOMM_NO_DEPRECATED
#  endif
#endif

#endif /* ZUKRCOMM_EXPORT_H */
