' nothing but comments
REM a remark

   ' indented
