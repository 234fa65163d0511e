/* What the cost of charinspect is measured against: the same session
 * written plainly in C stdio, each line flushed as charinspect flushes it. */
#include <stdio.h>

int main(void)
{
	int c;

	for (;;) {
		printf("Enter character (~ to quit): ");
		fflush(stdout);
		do
			c = getchar();
		while (c == ' ' || (c >= '\t' && c <= '\r'));
		if (c == EOF || c == '~')
			break;
		printf("ASCII: %d\n", c);
		fflush(stdout);
		char bits[9];
		for (int i = 0; i < 8; i++)
			bits[i] = (char)('0' + (c >> (7 - i) & 1));
		bits[8] = '\0';
		printf("Binary: %s\n", bits);
		fflush(stdout);
		printf("\n");
		fflush(stdout);
	}
	printf("\nProgram terminated.");
	return 0;
}
