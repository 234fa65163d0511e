// The page's program: the loop on two stream buffers, the one filled with
// what the user types on the page and the other shown on it.
#include <emscripten.h>
#include <istream>
#include <ostream>
#include <streambuf>

#include "inspect.hpp"

// page.html's terminal: read waits for the lines that the user sends, and
// gives at most size bytes of them, none at the end of the input.
EM_ASYNC_JS(int, read_typed, (char *buffer, int size), {
	const bytes = await Module.terminal.read(size);
	HEAPU8.set(bytes, buffer);
	return bytes.length;
});
EM_JS(void, show, (const char *text, int size),
      { Module.terminal.show(HEAPU8.subarray(text, text + size)); });
EM_JS(void, end_session, (), { Module.terminal.ended(); });

// Takes what was typed a block at a time, as the terminal sends it.
class typed_input : public std::streambuf {
	char buffer[4096];

	int_type underflow() override
	{
		int got = read_typed(buffer, sizeof buffer);
		if (got <= 0)
			return traits_type::eof();
		setg(buffer, buffer, buffer + got);
		return traits_type::to_int_type(*gptr());
	}
};

// Shows what was written at each flush, as one piece; the first write
// finds no buffer, and sets it.
class shown_output : public std::streambuf {
	char buffer[4096];

	int_type overflow(int_type c) override
	{
		sync();
		if (!traits_type::eq_int_type(c, traits_type::eof()))
			sputc(traits_type::to_char_type(c));
		return traits_type::not_eof(c);
	}

	int sync() override
	{
		if (pptr() != pbase())
			show(pbase(), static_cast<int>(pptr() - pbase()));
		setp(buffer, buffer + sizeof buffer);
		return 0;
	}
};

int main()
{
	typed_input typed;
	shown_output shown;
	std::istream input(&typed);
	std::ostream output(&shown);
	int status = inspect_characters(input, output);
	output.flush();
	end_session();
	return status;
}
