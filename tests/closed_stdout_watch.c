/* A library to preload into the program: it reports on standard error any
 * stdio call on stdout after its fclose, and fails that call rather than
 * make it on the closed stream; and, at the end, a stdout never closed. */
#define _GNU_SOURCE
#undef _FORTIFY_SOURCE /* its inline printf and fprintf would be defined twice */
#include <dlfcn.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include <wchar.h>

static int closed;

static void say(const char *text)
{
	ssize_t ignored = write(STDERR_FILENO, text, strlen(text));
	(void)ignored;
}

/* Whether a call of name on stream is one on the closed stdout, which it
 * reports. */
static int on_closed(FILE *stream, const char *name)
{
	if (!closed || stream != stdout)
		return 0;
	say("closed_stdout_watch: ");
	say(name);
	say(" on the closed stdout\n");
	return 1;
}

static void *next(const char *name)
{
	return dlsym(RTLD_NEXT, name);
}

int fclose(FILE *stream)
{
	if (on_closed(stream, "fclose"))
		return EOF;
	int (*real)(FILE *) = next("fclose");
	if (stream == stdout)
		closed = 1;
	return real(stream);
}

__attribute__((destructor)) static void closed_at_last(void)
{
	if (!closed)
		say("closed_stdout_watch: stdout was never closed\n");
}

/* A call of name that takes stream among params, given the same args,
 * unless it would be one on the closed stdout: then failed is returned.
 * The name in brackets is that of the function where the C library has a
 * macro of the same name. */
#define WATCH(type, name, params, stream, args, failed)                                                      \
	type(name) params                                                                                    \
	{                                                                                                    \
		if (on_closed(stream, #name))                                                                \
			return failed;                                                                       \
		type(*real) params = next(#name);                                                            \
		return real args;                                                                            \
	}
/* The same, for one that passes its variable arguments on as a va_list to
 * vname. */
#define WATCH_VARIADIC(name, params, stream, vname, vparams, vargs)                                          \
	int(name) params                                                                                     \
	{                                                                                                    \
		if (on_closed(stream, #name))                                                                \
			return -1;                                                                           \
		int(*real) vparams = next(#vname);                                                           \
		va_list ap;                                                                                  \
		va_start(ap, format);                                                                        \
		int written = real vargs;                                                                    \
		va_end(ap);                                                                                  \
		return written;                                                                              \
	}

WATCH(size_t, fwrite, (const void *p, size_t size, size_t n, FILE *f), f, (p, size, n, f), 0)
WATCH(size_t, fwrite_unlocked, (const void *p, size_t size, size_t n, FILE *f), f, (p, size, n, f), 0)
WATCH(int, fputs, (const char *s, FILE *f), f, (s, f), EOF)
WATCH(int, fputs_unlocked, (const char *s, FILE *f), f, (s, f), EOF)
WATCH(int, puts, (const char *s), stdout, (s), EOF)
WATCH(int, fputc, (int c, FILE *f), f, (c, f), EOF)
WATCH(int, putc, (int c, FILE *f), f, (c, f), EOF)
WATCH(int, fputc_unlocked, (int c, FILE *f), f, (c, f), EOF)
WATCH(int, putc_unlocked, (int c, FILE *f), f, (c, f), EOF)
WATCH(int, putchar, (int c), stdout, (c), EOF)
WATCH(int, putchar_unlocked, (int c), stdout, (c), EOF)
WATCH(wint_t, fputwc, (wchar_t c, FILE *f), f, (c, f), WEOF)
WATCH(wint_t, putwc, (wchar_t c, FILE *f), f, (c, f), WEOF)
WATCH(wint_t, putwchar, (wchar_t c), stdout, (c), WEOF)
WATCH(int, fputws, (const wchar_t *s, FILE *f), f, (s, f), -1)
WATCH(int, vfprintf, (FILE * f, const char *format, va_list ap), f, (f, format, ap), -1)
WATCH(int, vprintf, (const char *format, va_list ap), stdout, (format, ap), -1)
WATCH(int, __vfprintf_chk, (FILE * f, int flag, const char *format, va_list ap), f, (f, flag, format, ap), -1)
WATCH(int, __vprintf_chk, (int flag, const char *format, va_list ap), stdout, (flag, format, ap), -1)
WATCH(int, vfwprintf, (FILE * f, const wchar_t *format, va_list ap), f, (f, format, ap), -1)
WATCH_VARIADIC(fprintf, (FILE * f, const char *format, ...), f, vfprintf, (FILE *, const char *, va_list),
               (f, format, ap))
WATCH_VARIADIC(printf, (const char *format, ...), stdout, vprintf, (const char *, va_list), (format, ap))
WATCH_VARIADIC(__fprintf_chk, (FILE * f, int flag, const char *format, ...), f, __vfprintf_chk,
               (FILE *, int, const char *, va_list), (f, flag, format, ap))
WATCH_VARIADIC(__printf_chk, (int flag, const char *format, ...), stdout, __vprintf_chk,
               (int, const char *, va_list), (flag, format, ap))
WATCH_VARIADIC(fwprintf, (FILE * f, const wchar_t *format, ...), f, vfwprintf,
               (FILE *, const wchar_t *, va_list), (f, format, ap))
WATCH(int, fflush, (FILE * f), f, (f), EOF)
WATCH(int, fflush_unlocked, (FILE * f), f, (f), EOF)
WATCH(int, setvbuf, (FILE * f, char *buffer, int mode, size_t size), f, (f, buffer, mode, size), -1)
WATCH(int, fwide, (FILE * f, int mode), f, (f, mode), 0)
WATCH(int, fseek, (FILE * f, long offset, int whence), f, (f, offset, whence), -1)
WATCH(long, ftell, (FILE * f), f, (f), -1)
WATCH(int, fileno, (FILE * f), f, (f), -1)
WATCH(int, ferror, (FILE * f), f, (f), 1)
WATCH(int, feof, (FILE * f), f, (f), 0)
WATCH(FILE *, freopen, (const char *path, const char *mode, FILE *f), f, (path, mode, f), NULL)
