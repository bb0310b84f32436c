      * Arithmetic above 2**32 in each usage a shop's programs use: the
      * results of each case go back to the caller, which knows what
      * they must be. libcob built for the 32-bit target gets these
      * wrong without a word when it takes long for 64 bits.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ARITH64.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A-COMP5           PIC S9(18) COMP-5.
       01  B-COMP5           PIC S9(18) COMP-5.
       01  U-COMP5           PIC 9(18) COMP-5.
       01  A-BINARY          PIC S9(18) BINARY.
       01  A-DOUBLE          BINARY-DOUBLE SIGNED.
       01  A-LONG            BINARY-LONG SIGNED.
       01  B-LONG            BINARY-LONG SIGNED.
       01  A-PACKED          PIC S9(17) COMP-3.
       01  A-DISPLAY         PIC S9(18).
       01  A-SCALED          PIC S9(16)V99 COMP-5.
       LINKAGE SECTION.
       01  ARITH-RESULTS.
           05  ARITH-RESULT  OCCURS 12.
               10  RESULT-VALUE  PIC S9(18) COMP-5.
               10  RESULT-TEXT   PIC -9(18).
       PROCEDURE DIVISION USING ARITH-RESULTS.
           MOVE 4294967296 TO A-COMP5
           COMPUTE RESULT-VALUE(1) = A-COMP5 * 3 + 7

           MOVE 4294967295 TO A-COMP5
           ADD 1 TO A-COMP5
           MOVE A-COMP5 TO RESULT-VALUE(2)

           MOVE -5000000000 TO A-COMP5
           SUBTRACT 4294967296 FROM A-COMP5
           MOVE A-COMP5 TO RESULT-VALUE(3)

           MOVE 999999999999999999 TO U-COMP5
           DIVIDE U-COMP5 BY 7 GIVING A-COMP5
           MOVE A-COMP5 TO RESULT-VALUE(4)

           MOVE 12345678901234567 TO A-PACKED
           MULTIPLY 5 BY A-PACKED
           MOVE A-PACKED TO RESULT-VALUE(5)

           COMPUTE A-DISPLAY = 2 ** 40
           MOVE A-DISPLAY TO RESULT-VALUE(6)

           MOVE 2147483648 TO A-DOUBLE
           MULTIPLY 268435456 BY A-DOUBLE
           MOVE A-DOUBLE TO RESULT-VALUE(7)

           MOVE 2000000000 TO A-LONG
           MOVE 3 TO B-LONG
           COMPUTE A-BINARY = A-LONG * B-LONG
           MOVE A-BINARY TO RESULT-VALUE(8)

           MOVE 98765432109876 TO A-COMP5
           COMPUTE RESULT-VALUE(9) =
               FUNCTION MOD (A-COMP5, 4294967296)

           MOVE 42949672.96 TO A-SCALED
           COMPUTE A-COMP5 = A-SCALED * 100
           MOVE A-COMP5 TO RESULT-VALUE(10)

           MOVE 4294967297 TO A-COMP5
           MOVE 4294967296 TO B-COMP5
           IF A-COMP5 > B-COMP5
               MOVE 1 TO RESULT-VALUE(11)
           ELSE
               MOVE 0 TO RESULT-VALUE(11)
           END-IF

           MOVE -922337203685477580 TO A-DISPLAY
           DIVIDE A-DISPLAY BY 1000 GIVING RESULT-VALUE(12)

           PERFORM VARYING A-LONG FROM 1 BY 1 UNTIL A-LONG > 12
               MOVE RESULT-VALUE(A-LONG) TO RESULT-TEXT(A-LONG)
           END-PERFORM
           GOBACK.
